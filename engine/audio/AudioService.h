#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/loop/World.h"

namespace engine {

class AudioSource;

// Advances every audio source once per frame in the animation phase, and keeps the
// listener's global volume and pause switch.
class AudioService : public WorldService {
 public:
  // Registers the frame hook on the current world, which owns the service.
  AudioService();

  float listenerVolume = 1.0f;
  bool listenerPaused = false;

  void Register(AudioSource* source);

 private:
  void Advance();

  std::vector<ObjectHandle> sources_;
};

}  // namespace engine
