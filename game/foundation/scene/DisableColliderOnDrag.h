#pragma once
#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "engine/physics/Collider.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouch.h"

namespace farm {

// A receiver whose collider is off while a finger holds it, so that casts made during the drag
// reach what lies beneath.
class DisableColliderOnDrag : public QZCommon::QZRaycastReceiver {
  ENGINE_TYPE(DisableColliderOnDrag, QZCommon::QZRaycastReceiver)

 public:
  static void Reflect(engine::Fields<DisableColliderOnDrag>& f) { f.Add("collider", &DisableColliderOnDrag::collider); }

  engine::Ref<engine::Collider> collider;
  int fingerID = -1;

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnTouched(const QZCommon::QZRaycastHit& hit);
  void OnTouchUp(const QZCommon::QZTouch& touch);

  engine::ScopedConnection touchUp_;
};

}  // namespace farm
