/*
 * Declares a pop-up that turns one extra transform while the base grows its renderers, and answers
 * progress queries from that turn's tween.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/PopableObject.h"

namespace farm {

// Pops its renderers up and folds its visual down into place.
class FoldingPopUpObject : public PopableObject {
  ENGINE_TYPE(FoldingPopUpObject, PopableObject)

 public:
  static void Reflect(engine::Fields<FoldingPopUpObject>& f) {
    f.Add("parentVisual", &FoldingPopUpObject::parentVisual).Add("poppedDownAngle", &FoldingPopUpObject::poppedDownAngle);
  }

  engine::Ref<engine::Transform> parentVisual;
  // The local X angle the fold ends at; it starts from whatever rotation the visual has at that
  // moment.
  float poppedDownAngle = 60.0f;
  // Filled by PopUp, and inactive until then.
  engine::Tween popTweener;

  void PopUp(float popTime) override;
  float GetElapsedAnimationPercentage() const override;
};

}  // namespace farm
