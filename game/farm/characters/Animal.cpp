/*
 * Plays an animal's gestures, sounds and faces, and decides how it answers taps and scene changes.
 * Taps and the loader's event arrive through subscriptions made in Awake, and both end in
 * PlayAnimation, PlaySound and SetFace. Timed follow-ups run through Helper::Invoke. canReact
 * locks out taps during a reaction, while wavesRunning mirrors this animal's share of the loader's
 * global count, so the two must change together.
 */
#include "game/farm/characters/Animal.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "game/farm/characters/AnimalNames.h"
#include "game/farm/characters/AnimalSoundPlayer.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

namespace {

constexpr float kAnimatorSpeedSpread = 0.1f;

std::string_view AnimationName(AnimalAnimationType type) {
  const auto index = static_cast<size_t>(type);
  return index < kAnimalAnimationNames.size() ? kAnimalAnimationNames[index] : std::string_view{};
}

}  // namespace

void Animal::Awake() {
  // Characters of one scene should not move in step.
  if (animator) {
    // Gives each animator a speed between 0.9 and 1.1.
    animator->speed = 1.0f + engine::World::Current().GetRandom().Range(-kAnimatorSpeedSpread, kAnimatorSpeedSpread);
  }
  if (auto* receiver = GetComponent<QZCommon::QZRaycastReceiver>()) {
    Listen(receiver->OnTouch, [this](QZCommon::QZRaycastHit) { OnTouched(); });
  }
  // The loader's event outlives every scene; Listen ends the subscription with this component.
  Listen(FarmLoader::OnStartLoadSequence(), [this](FarmLoader*) { OnStartLoadSequence(); });
}

void Animal::Start() {
  // A character the scene placed asleep or walking shows that gesture's animation and particles too,
  // unless a gesture was asked for since it woke.
  if (!gestureRequested && currentAnimation != AnimalAnimationType::Idle) PlayAnimation(currentAnimation);
}

void Animal::OnDestroy() {
  // The loader waits for the count to reach 0, so a character gone mid-wave must still lower it;
  // its own end-of-wave call will find it gone and do nothing.
  FarmLoader::NumberOfAnimalsWaving() -= wavesRunning;
  wavesRunning = 0;
}

void Animal::PlayAnimation(AnimalAnimationType animationType) {
  // Tells Start that a gesture has already been played, so that it does not play the current one a
  // second time.
  gestureRequested = true;
  currentAnimation = animationType;
  const std::string_view name = AnimationName(animationType);
  engine::Log::Info(GetSceneObject()->Name() + " plays " + std::string(name) + ".");
  if (animator) {
    // A trigger set earlier but not yet used up by the animator could otherwise fire after the new
    // one, so all are reset first.
    for (std::string_view trigger : kAnimalAnimationNames) animator->ResetTrigger(trigger);
    animator->SetTrigger(name);
  }
  if (!sleepingParticles) return;
  const bool sleeping = animationType == AnimalAnimationType::Sleep;
  for (engine::ParticleSystem* system :
       sleepingParticles->GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Runs for every gesture, so leaving Sleep switches the emission off again. Particles already
    // in the air may live out their time.
    system->emission.enabled = sleeping;
    // A system that is already playing is left to run, so asking for Sleep twice does not start it
    // anew.
    if (sleeping && !system->IsPlaying()) system->Play(false);
  }
}

std::string Animal::SoundName(AnimalVoiceType voiceType) const {
  if (!visual) return {};
  const auto voice = static_cast<size_t>(voiceType);
  // A voice value outside the name table gives an empty name, which PlaySound takes as nothing to
  // play.
  if (voice >= kAnimalVoiceNames.size()) return {};
  return std::string(AnimalTypeName(visual->GetAnimalType())) + std::string(kAnimalVoiceNames[voice]);
}

void Animal::PlaySound(AnimalVoiceType voiceType) {
  // An inactive animal makes no sound and, in SetFace, keeps its face; PlayAnimation has no such
  // check.
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  const std::string name = SoundName(voiceType);
  if (!name.empty()) AnimalSoundPlayer::PlaySound(name);
}

void Animal::SetFace(AnimalFaceType face, float duration) {
  if (!GetSceneObject()->ActiveInHierarchy() || !visual) return;
  visual->SetFace(face, duration);
}

void Animal::GoodBye() {
  PlayAnimation(AnimalAnimationType::Hello);
  SetFace(AnimalFaceType::Smiling, 0.0f);
  PlaySound(AnimalVoiceType::Cheer);
}

// Waves at 0, 1 and 2 seconds; at 3 seconds the face returns to normal and canReact is set again.
// The repeats are needed because one Hello is a single trigger.
void Animal::LongGoodbye() {
  canReact = false;
  PlayAnimation(AnimalAnimationType::Hello);
  SetFace(AnimalFaceType::Smiling, 0.0f);
  const bool quazo = visual && visual->GetAnimalType() == AnimalType::Quazo;
  PlaySound(quazo ? AnimalVoiceType::Hey1 : AnimalVoiceType::Cheer);
  Helper::Invoke(this, [this] { PlayAnimation(AnimalAnimationType::Hello); }, 1.0f);
  Helper::Invoke(this, [this] { PlayAnimation(AnimalAnimationType::Hello); }, 2.0f);
  Helper::Invoke(this, [this] {
    SetFace(AnimalFaceType::Normal, 0.0f);
    canReact = true;
  }, longGoodbyeTime);
}

void Animal::OnTouched() {
  if (!ReactOnTap || !canReact) return;
  // Walking and sitting animals ignore taps, so the greeting does not break off those gestures.
  if (currentAnimation == AnimalAnimationType::Walk || currentAnimation == AnimalAnimationType::Sit) return;
  if (currentAnimation == AnimalAnimationType::Sleep) {
    // This also changes currentAnimation from Sleep to WakeUp, so the next accepted tap gets the
    // ordinary greeting.
    PlayAnimation(AnimalAnimationType::WakeUp);
    PlaySound(AnimalVoiceType::WakeUp);
  } else {
    PlayAnimation(AnimalAnimationType::Hello);
    PlaySound(AnimalVoiceType::Tapping);
  }
  SetFace(AnimalFaceType::Smiling, tapSmileTime);
  // The lock lasts 2 seconds and the smile is asked for with 1, so the face's time runs out before
  // another tap counts.
  canReact = false;
  Helper::Invoke(this, [this] { canReact = true; }, maxTapFrequency);
}

void Animal::OnStartLoadSequence() {
  // Hippos and anyone in the HandyMan costume do not wave, and neither do walking animals below;
  // they add nothing to the loader's count.
  if (visual && (visual->GetAnimalType() == AnimalType::Hippo ||
                 visual->GetAnimalCostumeType() == AnimalCostumeType::HandyMan)) {
    return;
  }
  if (currentAnimation == AnimalAnimationType::Walk) return;
  // Both counts go up now and not when the wave starts, so the loader already sees this animal
  // during its random delay.
  ++wavesRunning;
  ++FarmLoader::NumberOfAnimalsWaving();
  const float delay = engine::World::Current().GetRandom().Range(0.0f, maxWaveDelay);
  Helper::Invoke(this, [this] { GoodBye(); }, delay);
  // With a delay of 0.5 the wave starts at 0.5 and ends at 1.5 seconds. The longest delay is 0.7,
  // so the count is held for about 1.7 seconds at most.
  Helper::Invoke(this, [this] { EndWave(); }, delay + waveTime);
}

void Animal::EndWave() {
  SetFace(AnimalFaceType::Normal, 0.0f);
  // At 0 the counts were already given back by OnDestroy, and lowering again would take away
  // another animal's share.
  if (wavesRunning == 0) return;
  --wavesRunning;
  --FarmLoader::NumberOfAnimalsWaving();
}

}  // namespace farm
