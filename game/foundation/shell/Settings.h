#pragma once

namespace farm {

// The game's constants: scene names and a few tuning values that several scenes share.
class Settings {
 public:
  static constexpr const char* EmptyScene = "empty";
  static constexpr const char* IntroScene = "IntroScene";
  static constexpr const char* LoadingLevel = "FarmLoader";
  static constexpr const char* FarmLevel = "FarmScreen";
  static constexpr const char* MapLevel = "MapScreen";
  static constexpr const char* BreadLevel = "Bread";
  static constexpr const char* JamLevel = "Jam";
  static constexpr const char* HoneyLevel = "Honey";
  static constexpr const char* EggLevel = "Eggs";
  static constexpr const char* MilkLevel = "Milk";
  static constexpr const char* SaladLevel = "Salad";

  static constexpr int ChanceToSpawnSpecialAnimal = 20;
  static constexpr float BackgroundMusicVolume = 0.4f;
  // Seconds.
  static constexpr float TimeToFallAsleep = 15.0f;

  // The run's test-mode switch, false at the start of every run.
  static bool TestModeOn();
  static void SetTestModeOn(bool on);
};

}  // namespace farm
