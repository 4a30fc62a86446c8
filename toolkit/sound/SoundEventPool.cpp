/*
 * Owns the idle events and hands ownership out and back by unique_ptr, oldest first.
 */
#include "toolkit/sound/SoundEventPool.h"

namespace QZCommon::SoundInternal {

SoundEventPool::SoundEventPool(int poolSize) : size(poolSize) {
  for (int i = 0; i < size; ++i) pool.push_back(std::make_unique<SoundEvent>());
}

std::unique_ptr<SoundEvent> SoundEventPool::GetInstance() {
  if (pool.empty()) return std::make_unique<SoundEvent>();
  auto soundEvent = std::move(pool.front());
  pool.erase(pool.begin());
  return soundEvent;
}

void SoundEventPool::Recycle(std::unique_ptr<SoundEvent> soundEvent) {
  // A surplus event is deleted with the parameter when this returns; with size 0 that is every
  // returned one.
  if (!soundEvent || static_cast<int>(pool.size()) >= size) return;
  pool.push_back(std::move(soundEvent));
}

}  // namespace QZCommon::SoundInternal
