#include "toolkit/sound/SoundAssetRefs.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "toolkit/sound/SoundInfo.h"

namespace QZCommon {
namespace {

struct SoundInfoCache : engine::WorldService {
  std::map<std::string, std::shared_ptr<SoundInfo>> infos;
};

}  // namespace

engine::AudioSource* AudioSourceTemplateRef::Get() const {
  if (path.empty()) return nullptr;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(path);
  return prototype ? prototype->GetComponent<engine::AudioSource>() : nullptr;
}

const SoundInfo* SoundInfoRef::Get() const {
  if (path.empty()) return nullptr;
  auto& cache = engine::World::Current().Service<SoundInfoCache>().infos;
  auto it = cache.find(path);
  if (it == cache.end()) {
    auto info = engine::Resources::Get().LoadData<SoundInfo>(path);
    if (info) info->SetName(path.substr(path.find_last_of('/') + 1));
    it = cache.emplace(path, std::move(info)).first;
  }
  return it->second.get();
}

std::string SoundNameOf(const SoundInfoRef& ref) { return ref.path.substr(ref.path.find_last_of('/') + 1); }

}  // namespace QZCommon
