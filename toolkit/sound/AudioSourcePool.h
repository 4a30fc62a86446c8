#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace QZCommon {

// Idle copies of one audio source template, placed under a parent. Grows on demand and shrinks
// back to its size as sources return.
class AudioSourcePool {
 public:
  AudioSourcePool(engine::AudioSource* audioSourceTemplate, int poolSize, engine::Transform* poolParent);

  // The oldest returned source, or a new copy when none is idle.
  engine::AudioSource* GetInstance();
  // Kept idle while fewer than size are; otherwise its object is destroyed.
  void Recycle(engine::AudioSource* source);

  int IdleCount() const;
  int Size() const { return size; }

 private:
  engine::AudioSource* MakeCopy();

  engine::Ref<engine::AudioSource> audioSourceTemplate_;
  std::vector<engine::Ref<engine::AudioSource>> pool;
  int size = 0;
  engine::Ref<engine::Transform> parent;
};

}  // namespace QZCommon
