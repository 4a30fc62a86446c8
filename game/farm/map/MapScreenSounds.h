#pragma once

namespace farm {

// The map's sound names, as its scene's sound list knows them.
struct MapScreenSounds {
  static constexpr const char* UnlockMinigame = "UnlockMinigame";
  static constexpr const char* HippoUnlock = "HippoUnlock";
  static constexpr const char* Tap = "Tap";
};

}  // namespace farm
