#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/CustomerReactionType.h"
#include "game/foundation/economy/GoodTypes.h"

namespace farm {

// The speech bubble over a yard customer: the wanted good on its front, a reaction on its back,
// bobbing gently while shown. It keeps no game state beyond what it shows.
class CustomerBubble : public engine::Component {
  ENGINE_TYPE(CustomerBubble, engine::Component)

 public:
  static void Reflect(engine::Fields<CustomerBubble>& f) {
    f.Add("bubbleTransform", &CustomerBubble::bubbleTransform)
        .Add("reaction", &CustomerBubble::reaction)
        .Add("request", &CustomerBubble::request)
        .Add("positive", &CustomerBubble::positive)
        .Add("negative", &CustomerBubble::negative)
        .Add("bubbleMoveTimeRandomness", &CustomerBubble::bubbleMoveTimeRandomness);
  }

  // Scale 0 hides the bubble.
  engine::Ref<engine::Transform> bubbleTransform;
  // Positive pictures on the bubble's back, one a frame.
  engine::Ref<SvgFrameAnimatorController> reaction;
  // The goods' pictures; the frame index is the good's value.
  engine::Ref<SvgFrameAnimatorController> request;
  // Every particle system below these is the positive or the negative burst.
  engine::Ref<engine::Transform> positive;
  engine::Ref<engine::Transform> negative;
  engine::TweenHandle bubbleTween;
  engine::TweenHandle bubbleUpDown;
  float bubbleMoveTimeRandomness = 0.2f;

  static constexpr float bobHeight = 0.02f;
  static constexpr float bobTime = 1.0f;
  static constexpr float bobRestTime = 0.1f;

  void ShowRequest(GoodTypes good, float scalingTime);
  void ShowReaction(CustomerReactionType type, float scalingTime);
  void HideBubble(float scalingTime);
  void ToggleUpDown(bool start);
  void MoveUp();
  void MoveDown();
  void StopParticles();
  void TryToKillTween();

  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  void Bob(float height, bool up);
  void PlayBurst(const engine::Ref<engine::Transform>& burst);
  engine::Transform* ReactionTransform() const;
};

}  // namespace farm
