#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// The bubble over the collector that shows the free places for two seconds, and keeps the
// check box once none are left.
class CollectorSpeechBubble : public engine::Component {
  ENGINE_TYPE(CollectorSpeechBubble, engine::Component)

 public:
  static void Reflect(engine::Fields<CollectorSpeechBubble>& f) {
    f.Add("numberAnimator", &CollectorSpeechBubble::numberAnimator).Add("checkboxObj", &CollectorSpeechBubble::checkboxObj);
  }

  engine::Ref<engine::VectorFrameAnimator> numberAnimator;
  engine::Ref<engine::SceneObject> numberObj;
  engine::Ref<engine::SceneObject> checkboxObj;

  static constexpr float showTime = 2.0f;

  void Start() override;

  void ShowNumber(int newNumber);
  void HideBubble();
  void UpdateNumbers(int newNumber);
  void UpdateCheckbox(int newNumber);

 private:
  engine::RoutineHandle hideRoutine;
};

}  // namespace farm
