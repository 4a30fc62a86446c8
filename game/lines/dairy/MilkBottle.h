/*
 * Declares the bottle component with its scene references, timings and cap event. Reflect exposes
 * the animator, the three cap transforms and two methods; bottleCapObj is left out because Start
 * derives it from bottleCapTransform.
 */
#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace farm {

// One bottle of the flavouring machine: fills frame by frame, gets its cap and pops back empty.
class MilkBottle : public engine::Component {
  ENGINE_TYPE(MilkBottle, engine::Component)

 public:
  static void Reflect(engine::Fields<MilkBottle>& f) {
    f.Add("milkFillingAnimator", &MilkBottle::milkFillingAnimator)
        .Add("bottleCapTransform", &MilkBottle::bottleCapTransform)
        .Add("bottleCapStartNode", &MilkBottle::bottleCapStartNode)
        .Add("bottleCapEndNode", &MilkBottle::bottleCapEndNode)
        .Method("MoveCapToBottle", &MilkBottle::MoveCapToBottle)
        .Method("ResetBottle", &MilkBottle::ResetBottle);
  }

  static constexpr float _capMovementTime = 0.5f;
  static constexpr float resetTime = 0.75f;
  // The uniform scale that ResetBottle grows to, so a bottle authored at another scale changes
  // size on its first reset.
  static constexpr float fullScale = 2.0f;

  // Raised right after the cap sound is played, when the move ends or, without a cap transform or
  // end node, already during the MoveCapToBottle call.
  engine::Event<> OnCapReachedBottle;
  engine::Ref<engine::VectorFrameAnimator> milkFillingAnimator;
  engine::Ref<engine::Transform> bottleCapTransform;
  engine::Ref<engine::Transform> bottleCapStartNode;
  engine::Ref<engine::Transform> bottleCapEndNode;
  engine::Ref<engine::SceneObject> bottleCapObj;

  void Start() override;
  engine::Vector3 GetBottlePosition() const { return GetTransform()->Position(); }
  void UpdateFillingProgress(float fraction);
  void MoveCapToBottle();
  void OnCapAnimationDone();
  void ResetBottle();
};

}  // namespace farm
