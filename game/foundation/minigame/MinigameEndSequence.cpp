/*
 * Plays a minigame's ending as a chain of states. WalkToWheelBarrow moves the animal and
 * subscribes to its touches, arrival starts the cheering loop, and a short timer then opens the
 * idle state in which a touch starts WalkOut. WalkOut stops the cheering, moves everything along
 * the path, announces completion and asks for the next scene. Later steps check currentState, so
 * the order of its changes matters.
 */
#include "game/foundation/minigame/MinigameEndSequence.h"

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/minigame/Minigame.h"
#include "game/foundation/minigame/MinigameMessenger.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

void MinigameEndSequence::Start() {
  if (animal) animalTransform = engine::Ref<engine::Transform>(animal->GetTransform());
}

void MinigameEndSequence::WalkToWheelBarrow() {
  // Leaving Idle makes repeated calls harmless; the state is never set back to Idle here.
  if (currentState != EndStates::Idle || !animal || !animalTransform || !carryPosition) return;
  // The animal hangs under this object and the bubble under the animal, so WalkOut can carry both
  // by moving this transform alone.
  animalTransform->SetParent(GetTransform(), true);
  if (speechBubble) speechBubble->SetParent(animalTransform.Get(), true);
  const engine::Vector3 target = carryPosition->Position();
  const float distance = engine::Vector3::Distance(animalTransform->Position(), target);
  engine::Ref<MinigameEndSequence> self(this);
  // A distance of 3 at speed 2 takes 1.5 seconds; a speed of zero or less gives duration 0 instead
  // of a bad division.
  engine::Tweens::Move(animalTransform.Get(), target, walkSpeed > 0.0f ? distance / walkSpeed : 0.0f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        // The tween may finish after this component is gone, so the reference is tested first.
        if (self) self->OnArrivedAtWheelBarrow();
      });
  animal->ReactOnTap = false;
  animal->PlayAnimation(AnimalAnimationType::Walk);
  if (auto* receiver = animal->GetComponent<QZCommon::QZRaycastReceiver>(); receiver && !touchSubscribed) {
    touchSubscribed = true;
    Listen(receiver->OnTouch, [this](QZCommon::QZRaycastHit) { StartWalkOutAnimation(); });
  }
  currentState = EndStates::WalkToWheelBarrow;
}

void MinigameEndSequence::OnArrivedAtWheelBarrow() {
  if (!animal) return;
  animal->PlayAnimation(AnimalAnimationType::Happy);
  animal->PlaySound(AnimalVoiceType::Cheer);
  currentState = EndStates::Cheering;
  loopCheerIEnumerator = StartRoutine(LoopCheer());
  engine::Ref<MinigameEndSequence> self(this);
  // Touches start the walk-out once this has run, 0.9 seconds after arrival.
  Helper::Invoke(this, [self] {
    if (self && self->currentState == EndStates::Cheering) self->currentState = EndStates::IdleAtWheelBarrow;
  }, cheerToIdleTime);
  if (!hasQueuedWalkOut) return;
  // Runs at 1.0 seconds, after the 0.9 second switch to idle. Were queuedWalkOutDelay the shorter
  // one, the state test would fail and the queued walk-out would be lost.
  Helper::Invoke(this, [self] {
    if (self && self->currentState == EndStates::IdleAtWheelBarrow) self->StartWalkOutAnimation();
  }, queuedWalkOutDelay);
}

int MinigameEndSequence::DrawCheerTarget() { return engine::World::Current().GetRandom().Range(3, 5); }

engine::Routine MinigameEndSequence::LoopCheer() {
  if (speechBubble) {
    bubbleStart = speechBubble->LocalPosition();
    const engine::Vector3 path[] = {speechBubble->Position() + engine::Vector3(0.0f, 0.5f, 0.0f)};
    // Bobs the bubble up by 0.5 and back, practically without end, until WalkOut kills the tween.
    bubbleTween = engine::Tweens::Path(speechBubble.Get(), path, 0.7f, engine::PathType::Linear)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(999999999, engine::LoopType::Yoyo);
  }
  int rounds = 0;
  int target = DrawCheerTarget();
  while (true) {
    if (animal) animal->PlayAnimation(AnimalAnimationType::Happy);
    // Happy plays every second, the cheer sound only once the drawn number of rounds is reached; a
    // fresh draw keeps the gaps uneven.
    if (++rounds == target) {
      if (animal) animal->PlaySound(AnimalVoiceType::Cheer);
      rounds = 0;
      target = DrawCheerTarget();
    }
    co_await engine::Seconds(1.0);
  }
}

void MinigameEndSequence::StartWalkOutAnimation() {
  if (isWalkingOut) return;
  if (currentState == EndStates::IdleAtWheelBarrow) {
    // Set before the routine starts, because the state stays IdleAtWheelBarrow while the bubble
    // shrinks and a second touch would otherwise start another WalkOut.
    isWalkingOut = true;
    StartRoutine(WalkOut());
    return;
  }
  // A touch during the walk to the wheelbarrow is remembered for the arrival.
  hasQueuedWalkOut = true;
}

engine::Routine MinigameEndSequence::WalkOut() {
  currentState = EndStates::IdleAtWheelBarrow;
  // The loop never ends by itself and would put Happy back over the Walk animation.
  StopRoutine(loopCheerIEnumerator);
  bubbleTween.Kill();
  if (speechBubble) engine::Tweens::Scale(speechBubble.Get(), 0.0f, bubbleShrinkTime);
  co_await engine::Seconds(bubbleShrinkTime);
  engine::Transform* self = GetTransform();
  engine::Vector3 from = self->Position();
  engine::Sequence walk = engine::Tweens::NewSequence();
  for (auto& point : walkOutOfScreenPath) {
    if (!point) continue;
    const engine::Vector3 to = point->Position();
    const float duration = walkSpeed > 0.0f ? engine::Vector3::Distance(from, to) / walkSpeed : 0.0f;
    walk.Append(engine::Tweens::Move(self, to, duration).SetEase(engine::Ease::Linear));
    // Each leg is timed from the previous point, which keeps the speed even; empty points are
    // skipped without breaking the chain.
    from = to;
  }
  if (animal) animal->PlayAnimation(AnimalAnimationType::Walk);
  if (MinigameMessenger* messenger = MinigameMessenger::Instance()) messenger->MinigameComplete();
  currentState = EndStates::WalkingOut;
  // Counted from the start of the walk, not its end: a path of 6 units at speed 2 is still under
  // way when the scene change is asked for.
  co_await engine::Seconds(nextSceneDelay);
  if (Minigame* minigame = Minigame::Instance()) minigame->OnGoToNextScene();
}

}  // namespace farm
