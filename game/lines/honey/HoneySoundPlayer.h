/*
 * Gives scene events one bindable method per honey sound. Each method turns its constant, with a
 * number appended for the two numbered families, into a sound name and hands it to the private
 * static Play. The component keeps no state, so calls may come in any order.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace farm {

// The honey scene's sounds, played by name from its scene events.
class HoneySoundPlayer : public engine::Component {
  ENGINE_TYPE(HoneySoundPlayer, engine::Component)

 public:
  // These strings are the names the sound player is asked for, so changing one changes which sound
  // is requested.
  static constexpr const char* Bees = "Bees";
  static constexpr const char* HoneyGlass = "HoneyGlass";
  static constexpr const char* HoneyCombDone = "HoneyCombDone";
  static constexpr const char* HoneyGlassCap = "HoneyGlassCap";
  static constexpr const char* HoneyMachineSquishers = "HoneyMachineSquishers";
  static constexpr const char* HoneyMachineValve = "HoneyMachineValve";
  static constexpr const char* HoneyFlower = "HoneyFlower";
  static constexpr const char* ConveyorBelt = "ConveyorBelt";
  // The words in the value stand in the opposite order to the constant's name; the value is what
  // counts at playback.
  static constexpr const char* HoneyCombFilling = "FillingHoneyComb";
  static constexpr const char* BeesAngry = "BeesAngry";

  // Methods are registered under text names, which must stay in step with whatever binds to them.
  static void Reflect(engine::Fields<HoneySoundPlayer>& f) {
    f.Method("PlayBees", &HoneySoundPlayer::PlayBees)
        .Method("PlayHoneyGlass", &HoneySoundPlayer::PlayHoneyGlass)
        .Method("PlayHoneyCombDone", &HoneySoundPlayer::PlayHoneyCombDone)
        .Method("PlayHoneyGlassCap", &HoneySoundPlayer::PlayHoneyGlassCap)
        .Method("PlayHoneyMachineSquishers", &HoneySoundPlayer::PlayHoneyMachineSquishers)
        .Method("PlayHoneyMachineValve", &HoneySoundPlayer::PlayHoneyMachineValve)
        .Method("PlayHoneyFlower", &HoneySoundPlayer::PlayHoneyFlower)
        .Method("PlayConveyorBelt", &HoneySoundPlayer::PlayConveyorBelt)
        .Method("PlayHoneyCombFilling", &HoneySoundPlayer::PlayHoneyCombFilling)
        .Method("PlayBeesAngry", &HoneySoundPlayer::PlayBeesAngry);
  }

  void PlayBees() { Play(Bees); }
  void PlayHoneyGlass() { Play(HoneyGlass); }
  void PlayHoneyCombDone() { Play(HoneyCombDone); }
  void PlayHoneyGlassCap() { Play(HoneyGlassCap); }
  void PlayHoneyMachineSquishers() { Play(HoneyMachineSquishers); }
  void PlayHoneyMachineValve() { Play(HoneyMachineValve); }
  // The number is appended as it stands, without a range check: 3 asks for "HoneyFlower3".
  void PlayHoneyFlower(int n) { Play(std::string(HoneyFlower) + std::to_string(n)); }
  void PlayConveyorBelt() { Play(ConveyorBelt); }
  // Built on the constant's value, so 2 asks for "FillingHoneyComb2".
  void PlayHoneyCombFilling(int n) { Play(std::string(HoneyCombFilling) + std::to_string(n)); }
  void PlayBeesAngry() { Play(BeesAngry); }
  bool IsBehaviour() const override { return false; }

 private:
  static void Play(const std::string& name);
};

}  // namespace farm
