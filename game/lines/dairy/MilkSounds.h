/*
 * Gives the dairy code one spelling for each sound, as compile-time strings handed to
 * MinigameSoundPlayer.
 */
#pragma once

namespace farm {

// The dairy scene's sound names; each is the name of its sound list entry.
struct MilkSounds {
  static constexpr const char* Brush = "Brush";
  static constexpr const char* Cow = "Cow";
  static constexpr const char* Hay = "Hay";
  static constexpr const char* MilkButton = "MilkButton";
  static constexpr const char* MilkContainer = "MilkContainer";
  // Runs while the pot holds goods and is stopped by the id that Play returned.
  static constexpr const char* MilkCookingPot = "MilkCookingPot";
  // Played by the flavouring machine's buttons, together with MilkButton.
  static constexpr const char* MilkCookingPotTubeButton = "MilkCookingPotTubeButton";
  static constexpr const char* MilkCookingPotValve = "MilkCookingPotValve";
  // Stopped by this name rather than by an id when the flavouring input completes.
  static constexpr const char* MilkTubeFlow = "MilkTubeFlow";
  static constexpr const char* WoodenBucket = "WoodenBucket";
  static constexpr const char* CowEating = "CowEating";
  // Repeated every one to two seconds while a cow waits.
  static constexpr const char* CowFull = "CowFull";
  // Played with WoodenBucket on each accepted milking report.
  static constexpr const char* CowMilked = "CowMilked";
  static constexpr const char* CowPooping = "CowPooping";
  static constexpr const char* CleanPoo = "CleanPoo";
  static constexpr const char* AlienAbduct = "AlienAbduct";
  static constexpr const char* AlienShipFly = "AlienShipFly";
  static constexpr const char* AlienExcited = "AlienExcited";
  static constexpr const char* AlienGrab = "AlienGrab";
  static constexpr const char* AlienSad = "AlienSad";
  static constexpr const char* MilkCap = "MilkCap";
};

}  // namespace farm
