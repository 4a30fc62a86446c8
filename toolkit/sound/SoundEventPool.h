#pragma once
#include <memory>
#include <vector>

#include "toolkit/sound/SoundEvent.h"

namespace QZCommon::SoundInternal {

// Idle sound events: made `size` at once, grown on demand, kept up to `size` when returned.
class SoundEventPool {
 public:
  explicit SoundEventPool(int poolSize);
  std::unique_ptr<SoundEvent> GetInstance();
  void Recycle(std::unique_ptr<SoundEvent> soundEvent);
  int IdleCount() const { return static_cast<int>(pool.size()); }

 private:
  std::vector<std::unique_ptr<SoundEvent>> pool;
  int size = 0;
};

}  // namespace QZCommon::SoundInternal
