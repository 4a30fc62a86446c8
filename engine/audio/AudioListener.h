#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. The volume and pause switch are global, as every source hears them.
class AudioListener : public Component {
  ENGINE_TYPE(AudioListener, Component)
 public:
  bool IsBehaviour() const override { return false; }

  // 0..1, multiplies every source's volume.
  static float Volume();
  static void SetVolume(float volume);
  // While paused, sources hold their place (except those that ignore the listener's pause).
  static bool IsPaused();
  static void SetPause(bool paused);
};

}  // namespace engine
