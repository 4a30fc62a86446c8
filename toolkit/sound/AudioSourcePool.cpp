/*
 * Fills a list with sources up front, lends them from its front and takes them back at its end.
 * When the list runs dry MakeCopy fills the gap, and Recycle trims the surplus.
 */
#include "toolkit/sound/AudioSourcePool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"

namespace QZCommon {

AudioSourcePool::AudioSourcePool(engine::AudioSource* audioSourceTemplate, int poolSize, engine::Transform* poolParent)
    : audioSourceTemplate_(audioSourceTemplate), size(poolSize), parent(poolParent) {
  if (!audioSourceTemplate) engine::Log::Warning("AudioSourcePool: no audio source template; plain sources are used");
  for (int i = 0; i < size; ++i) {
    if (engine::AudioSource* copy = MakeCopy()) pool.emplace_back(copy);
  }
}

engine::AudioSource* AudioSourcePool::MakeCopy() {
  engine::Transform* under = parent.Get();
  // Looked up on every call, so a template destroyed later also leads to plain sources.
  if (engine::AudioSource* original = audioSourceTemplate_.Get()) return engine::Instantiate(original, under);
  engine::SceneObject* object = under ? engine::SceneObject::Create("AudioSource", under)
                                      : engine::SceneObject::Create("AudioSource");
  auto* source = object->AddComponent<engine::AudioSource>();
  // Keeps a plain source silent until its user calls Play.
  source->playOnAwake = false;
  return source;
}

engine::AudioSource* AudioSourcePool::GetInstance() {
  // Sources destroyed with their object while idle are passed over.
  while (!pool.empty()) {
    engine::AudioSource* source = pool.front().Get();
    pool.erase(pool.begin());
    if (source && !source->IsDestroying()) return source;
  }
  return MakeCopy();
}

void AudioSourcePool::Recycle(engine::AudioSource* source) {
  if (!source) return;
  // A returned source falls silent, so a looping one does not go on while idle.
  source->Stop();
  // Destroyed sources still in the list do not count: with size 3 and three entries, one of them
  // dead, IdleCount gives 2 and the returned source is kept.
  if (IdleCount() < size) {
    pool.emplace_back(source);
    return;
  }
  engine::Object::Destroy(source->GetSceneObject());
}

int AudioSourcePool::IdleCount() const {
  return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& ref) { return ref.Get() != nullptr; }));
}

}  // namespace QZCommon
