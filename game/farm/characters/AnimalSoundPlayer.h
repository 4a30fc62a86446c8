#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm {

// The characters' voices, on one persistent object kept across scenes: one voice of a name sounds
// at a time, however many characters ask for it.
class AnimalSoundPlayer : public engine::Component {
  ENGINE_TYPE(AnimalSoundPlayer, engine::Component)

 public:
  static constexpr const char* playerName = "AnimalSoundPlayer";
  static constexpr const char* path = "Animals/";

  // Made with its object on first use.
  static AnimalSoundPlayer* GetInstance();
  // Nothing while a sound of that name is playing, or when no list holds it.
  static void PlaySound(const std::string& soundName);

  // The voices' player, instantiated from "Animals/AnimalSoundPlayer" on first use; null when
  // the template is missing.
  QZCommon::SoundPlayer* Player();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<QZCommon::SoundPlayer> soundPlayer;
  bool duplicate = false;
};

}  // namespace farm
