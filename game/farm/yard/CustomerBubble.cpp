/*
 * Drives a two-sided bubble with tweens: scale shows or hides it, and a half turn about Y brings
 * its back to the front. Two handles split the work. bubbleTween holds the current request,
 * reaction or hide, and each of these ends the previous one before it starts its own; bubbleUpDown
 * holds a bob that keeps itself going through completion callbacks. ShowRequest starts the bob,
 * HideBubble ends it, and ShowReaction leaves it as it is.
 */
#include "game/farm/yard/CustomerBubble.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/farm/yard/FarmScreenSounds.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

namespace {

// The action is a plain function pointer, so a lambda passed here can't capture anything.
void ForEachParticleSystem(const engine::Ref<engine::Transform>& root, void (*action)(engine::ParticleSystem*)) {
  if (!root) return;
  for (engine::ParticleSystem* system : root->GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    action(system);
  }
}

}  // namespace

engine::Transform* CustomerBubble::ReactionTransform() const {
  return reaction ? reaction->GetSceneObject()->GetTransform() : nullptr;
}

void CustomerBubble::OnDestroy() {
  bubbleTween.Kill();
  // The bob starts its next leg from its own completion, so it has no natural end and has to be
  // killed here.
  bubbleUpDown.Kill();
}

void CustomerBubble::StopParticles() {
  const auto stop = [](engine::ParticleSystem* system) { system->Stop(); };
  ForEachParticleSystem(positive, stop);
  ForEachParticleSystem(negative, stop);
}

void CustomerBubble::PlayBurst(const engine::Ref<engine::Transform>& burst) {
  ForEachParticleSystem(burst, [](engine::ParticleSystem* system) { system->Play(); });
}

// Clears the previous state before a new one: its tween and both bursts stop, while the bob has
// its own handle and carries on.
void CustomerBubble::TryToKillTween() {
  if (bubbleTween.IsActive()) bubbleTween.Kill();
  StopParticles();
}

void CustomerBubble::ShowRequest(GoodTypes good, float scalingTime) {
  TryToKillTween();
  if (request) request->SetFrame(static_cast<int>(good));
  if (!bubbleTransform) return;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // Joined tweens run side by side, so the bubble grows, turns to its front and loses its reaction
  // picture within the same scalingTime.
  sequence.Append(engine::Tweens::Scale(bubbleTransform.Get(), 1.0f, scalingTime))
      .Join(engine::Tweens::LocalRotate(bubbleTransform.Get(), engine::Quaternion::Identity(), scalingTime));
  if (engine::Transform* back = ReactionTransform()) sequence.Join(engine::Tweens::Scale(back, 0.0f, scalingTime));
  sequence.SetTarget(this);
  bubbleTween = sequence;
  // Does nothing if the bob is already running, so repeated requests don't stack bobs.
  ToggleUpDown(true);
}

void CustomerBubble::ShowReaction(CustomerReactionType type, float scalingTime) {
  MinigameSoundPlayer::Play(FarmScreenSounds::BubbleFlip);
  TryToKillTween();
  if (!bubbleTransform) return;
  const bool isPositive = type == CustomerReactionType::Positive;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (engine::Transform* back = ReactionTransform()) {
    // Only a positive reaction has a picture. For any other the picture shrinks to 0 and the
    // bubble turns to an empty back.
    sequence.Append(engine::Tweens::Scale(back, isPositive ? 1.0f : 0.0f, scalingTime));
  }
  if (isPositive && reaction) {
    const int frames = reaction->GetFramesLength();
    // The frame is random among the positive pictures; with no frames the draw is skipped, so
    // there is no empty range to pick from.
    if (frames > 0) reaction->SetFrame(engine::World::Current().GetRandom().Range(0, frames));
  }
  sequence.Join(engine::Tweens::Scale(bubbleTransform.Get(), 1.0f, scalingTime))
      .Join(engine::Tweens::LocalRotate(bubbleTransform.Get(), engine::Quaternion::Euler(0.0f, 180.0f, 0.0f),
                                        scalingTime));
  engine::Ref<CustomerBubble> self(this);
  // Sound and burst wait for the end of the flip. The component may be gone by then, so the
  // callback holds a Ref and checks it first.
  sequence.SetTarget(this).OnComplete([self, isPositive] {
    if (!self) return;
    self->StopParticles();
    MinigameSoundPlayer::Play(isPositive ? FarmScreenSounds::PositiveResponse : FarmScreenSounds::NegativeResponse);
    self->PlayBurst(isPositive ? self->positive : self->negative);
  });
  bubbleTween = sequence;
}

void CustomerBubble::HideBubble(float scalingTime) {
  TryToKillTween();
  if (bubbleTransform) {
    engine::Ref<engine::Transform> bubble = bubbleTransform;
    // The rotation goes back to the front only once the scale has reached 0, so the turn is not
    // seen. If a new request cuts the hide short, ShowRequest turns the bubble back itself.
    bubbleTween = engine::Tweens::Scale(bubbleTransform.Get(), 0.0f, scalingTime).OnComplete([bubble] {
      if (bubble) bubble->SetLocalRotation(engine::Quaternion::Identity());
    });
  }
  ToggleUpDown(false);
}

// Repeating the same call has no effect: a start while bobbing and a stop while at rest both
// return early. A real stop kills the current leg and glides the bubble back to local zero.
void CustomerBubble::ToggleUpDown(bool start) {
  if (!bubbleUpDown.IsActive()) {
    if (start) MoveUp();
    return;
  }
  if (start) return;
  bubbleUpDown.Kill();
  bubbleUpDown = {};
  if (bubbleTransform) engine::Tweens::LocalMove(bubbleTransform.Get(), engine::Vector3::Zero(), bobRestTime);
}

void CustomerBubble::MoveUp() { Bob(bobHeight, true); }

void CustomerBubble::MoveDown() { Bob(-bobHeight, false); }

// Runs one leg of the bob and lets its completion start the opposite one. Heights are absolute
// local positions, not offsets: the first leg goes from rest to 0.02, the next from 0.02 to -0.02.
// Each leg draws its own time, by default between 0.8 and 1.2 seconds, so neighbouring bubbles
// drift out of step. Every leg overwrites bubbleUpDown, which is why killing that handle stops the
// whole chain.
void CustomerBubble::Bob(float height, bool up) {
  if (!bubbleTransform) return;
  const float time =
      bobTime + engine::World::Current().GetRandom().Range(-bubbleMoveTimeRandomness, bubbleMoveTimeRandomness);
  engine::Ref<CustomerBubble> self(this);
  bubbleUpDown = engine::Tweens::LocalMove(bubbleTransform.Get(), engine::Vector3(0.0f, height, 0.0f), time)
                     .SetEase(engine::Ease::InOutQuad)
                     .OnComplete([self, up] {
                       if (!self) return;
                       if (up) {
                         self->MoveDown();
                       } else {
                         self->MoveUp();
                       }
                     });
}

}  // namespace farm
