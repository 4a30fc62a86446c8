#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/QZRaycastHit.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouch.h"

namespace farm {

// Springs a dragged object back to where it started once no finger holds it. The short wait
// after a lift lets a second finger catch the object before it leaves.
class ReturnToOriginalPointAfterDrag : public engine::Component {
  ENGINE_TYPE(ReturnToOriginalPointAfterDrag, engine::Component)

 public:
  static constexpr float kReturnDelay = 0.05f;

  static void Reflect(engine::Fields<ReturnToOriginalPointAfterDrag>& f) {
    f.Add("raycastReceiver", &ReturnToOriginalPointAfterDrag::raycastReceiver)
        .Add("returnTime", &ReturnToOriginalPointAfterDrag::returnTime);
  }

  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  float returnTime = 0.33f;
  engine::Vector3 originalPosition;
  int fingerId = QZCommon::QZTouch::kNoFingerId;
  Helper::InvokeHandle returningInvoke;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnTouch(const QZCommon::QZRaycastHit& hit);
  void OnTouchUp(const QZCommon::QZTouch& touch);
  void ReturnIfFree();
};

}  // namespace farm
