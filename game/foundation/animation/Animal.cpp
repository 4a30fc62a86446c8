/*
 * Drives a character's animation, voice and face from two events: a touch and the start of a load.
 * Both handlers go through PlayAnimation, PlaySound and SetFace, which other code can call as
 * well. currentAnimation is the shared state: PlayAnimation writes it, and the handlers read it to
 * choose a reaction or to skip one. Delayed steps hold a Ref to the animal and check it, because
 * the animal may be gone when they run.
 */
#include "game/foundation/animation/Animal.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

namespace {

// Indexed by the numeric value of AnimalType, so the order here must follow that enum.
constexpr std::string_view kAnimalTypeNames[] = {
    "Quazo", "Bear", "Cat", "Cow", "Dog", "Elephant", "Hippo", "Monkey", "Pig", "Raccoon", "LittleBear", "LittleCat",
    "LittleCow", "LittleDog", "LittleElephant", "LittleHippo", "LittleMonkey", "LittlePig", "LittleRaccoon"};

}  // namespace

void Animal::Awake() {
  // An animator set in the data wins over the search; if none is found, PlayAnimation still
  // records the state but triggers nothing.
  if (!animator) animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
  if (auto* receiver = GetComponent<QZCommon::QZRaycastReceiver>()) {
    Listen(receiver->OnTouch, [this](QZCommon::QZRaycastHit) { OnTouched(); });
  }
  Listen(FarmLoader::OnStartLoadSequence(), [this](FarmLoader*) { WaveGoodbye(); });
}

void Animal::WaveGoodbye() {
  if (animalType == AnimalType::Hippo || currentAnimation == AnimalAnimationType::Walk) return;
  // The loader waits until every waving character has lowered its hand again.
  ++FarmLoader::NumberOfAnimalsWaving();
  engine::Ref<Animal> self(this);
  const float delay = engine::World::Current().GetRandom().Range(0.0f, waveDelayMax);
  Helper::Invoke([self] {
    if (!self) return;
    self->PlayAnimation(AnimalAnimationType::Hello);
    self->SetFace(AnimalFaceType::Smiling, 0.0f);
    self->PlaySound(AnimalVoiceType::Cheer);
  }, delay);
  Helper::Invoke([self] {
    if (self) self->SetFace(AnimalFaceType::Normal, 0.0f);
    // Outside the check on purpose: the count must drop even if the animal is gone, or the loader
    // would keep waiting for it.
    --FarmLoader::NumberOfAnimalsWaving();
  }, delay + waveTime);
}

void Animal::PlayAnimation(AnimalAnimationType animationType) {
  currentAnimation = animationType;
  engine::Log::Info(Name() + " plays " + std::string(kAnimalAnimationNames[static_cast<int>(animationType)]) + ".");
  if (!animator) return;
  // Clears triggers the animator has not consumed yet, so that an older request cannot fire after
  // the new one.
  for (std::string_view name : kAnimalAnimationNames) animator->ResetTrigger(name);
  animator->SetTrigger(kAnimalAnimationNames[static_cast<int>(animationType)]);
}

std::string Animal::SoundName(AnimalVoiceType voiceType) const {
  return std::string(kAnimalTypeNames[static_cast<int>(animalType)]) +
         std::string(kAnimalVoiceNames[static_cast<int>(voiceType)]);
}

void Animal::PlaySound(AnimalVoiceType voiceType) {
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  const std::string name = SoundName(voiceType);
  // The check goes by name, so two animals of one kind do not voice the same sound over each
  // other.
  if (!MinigameSoundPlayer::IsSoundPlaying(name)) MinigameSoundPlayer::Play(name);
}

void Animal::SetFace(AnimalFaceType face, float duration) {
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  currentFace = face;
  // Zero or less starts no timer and leaves the face until the next change.
  if (duration <= 0.0f) return;
  engine::Ref<Animal> self(this);
  Helper::Invoke(this, [self] {
    if (self) self->currentFace = AnimalFaceType::Normal;
  }, duration);
}

void Animal::OnTouched() {
  const float now = engine::Time::time();
  // lastReaction starts at minus the cooldown, so a tap at time 0 gives 0 - (-2) = 2, which is not
  // below 2, and is answered.
  if (!ReactOnTap || now - lastReaction < tapCooldown) return;
  lastReaction = now;
  // A sleeping animal wakes first; that sets currentAnimation to WakeUp, so the next accepted tap
  // falls to the default and gets a Hello.
  switch (currentAnimation) {
    case AnimalAnimationType::Sleep:
      PlayAnimation(AnimalAnimationType::WakeUp);
      PlaySound(AnimalVoiceType::WakeUp);
      break;
    case AnimalAnimationType::Walk:
    case AnimalAnimationType::Sit:
      return;
    default:
      PlayAnimation(AnimalAnimationType::Hello);
      PlaySound(AnimalVoiceType::Tapping);
      break;
  }
  SetFace(AnimalFaceType::Smiling, 1.0f);
}

}  // namespace farm
