/*
 * Maps sound infos to source pools and hands out playbacks by name. Initialize must run before
 * GetSound, which otherwise finds no pool and returns an empty Sound.
 */
#include "toolkit/sound/SoundList.h"

#include "toolkit/sound/SoundInfo.h"

namespace QZCommon {

void SoundList::Initialize(int standardPoolSize) {
  // Only -1 takes the standard size; a later call keeps the size set here.
  if (poolSize == -1) poolSize = standardPoolSize;
  soundPoolDic.clear();
  engine::Transform* parent = GetTransform();
  auto shared = std::make_shared<AudioSourcePool>(TemplateSource(standardAudioSource), poolSize, parent);
  for (const SoundInfoRef& ref : sounds) {
    const SoundInfo* info = ref.Get();
    // An info listed twice keeps its first pool.
    if (!info || soundPoolDic.contains(info)) continue;
    if (engine::AudioSource* own = info->AudioSourceTemplate()) {
      soundPoolDic[info] = std::make_shared<AudioSourcePool>(own, info->poolSize, parent);
    } else {
      // Sounds without their own template draw on one pool and share its size.
      soundPoolDic[info] = shared;
    }
  }
}

const SoundInfo* SoundList::GetSoundInfo(const std::string& name) const {
  for (const SoundInfoRef& ref : sounds) {
    // The first matching name wins, even if its asset is null.
    if (SoundNameOf(ref) == name) return ref.Get();
  }
  return nullptr;
}

Sound SoundList::GetSound(const std::string& name) {
  const SoundInfo* info = GetSoundInfo(name);
  if (!info) return {};
  auto it = soundPoolDic.find(info);
  if (it == soundPoolDic.end()) return {};
  return Sound(name, info, it->second->GetInstance(), it->second);
}

}  // namespace QZCommon
