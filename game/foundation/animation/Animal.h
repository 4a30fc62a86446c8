#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/animation/AnimalAnimationType.h"
#include "game/foundation/economy/AnimalType.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// A dressed animal character: plays its animator's triggers and its voices, and reacts to a
// touch by itself while ReactOnTap is set. The farm's characters build their brains on it.
class Animal : public engine::Component {
  ENGINE_TYPE(Animal, engine::Component)

 public:
  static void Reflect(engine::Fields<Animal>& f) {
    f.Add("animalType", &Animal::animalType).Add("animator", &Animal::animator).Add("ReactOnTap", &Animal::ReactOnTap);
  }

  AnimalType animalType = AnimalType::Quazo;
  engine::Ref<engine::Animator> animator;
  bool ReactOnTap = true;
  AnimalAnimationType currentAnimation = AnimalAnimationType::Idle;
  AnimalFaceType currentFace = AnimalFaceType::Normal;

  static constexpr float tapCooldown = 2.0f;
  static constexpr float waveDelayMax = 0.7f;
  static constexpr float waveTime = 1.0f;

  void PlayAnimation(AnimalAnimationType animationType);
  void PlaySound(AnimalVoiceType voiceType);
  void SetFace(AnimalFaceType face, float duration);
  // The sound name of a voice: the animal's kind followed by the voice ("CowCheer").
  std::string SoundName(AnimalVoiceType voiceType) const;

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnTouched();
  void WaveGoodbye();
  float lastReaction = -tapCooldown;
};

}  // namespace farm
