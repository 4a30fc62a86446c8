#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "toolkit/input/QZRaycastHit.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouch.h"

namespace QZCommon {

class QZDrag;
using DragHandler = engine::Delegate<QZDrag*>;

// A draggable object, one finger at a time. The first finger that goes down on one of its
// receivers starts a drag, which then follows that finger through the touch event sender
// wherever it goes, until it is lifted. The drag moves nothing itself: subclasses move the
// object in the hooks, called at fixed moments.
class QZDrag : public engine::Component {
  ENGINE_TYPE(QZDrag, engine::Component)

 public:
  bool showAdvancedOptions = false;
  bool clampIntoScreen = true;
  // Whose OnTouch starts a drag; the receiver on this object when none are given.
  std::vector<engine::Ref<QZRaycastReceiver>> touchReceivers;
  bool keepInitialTouchOffset = false;

  static void Reflect(engine::Fields<QZDrag>& fields) {
    fields.Add("showAdvancedOptions", &QZDrag::showAdvancedOptions)
        .Add("clampIntoScreen", &QZDrag::clampIntoScreen)
        .Add("touchReceivers", &QZDrag::touchReceivers)
        .Add("keepInitialTouchOffset", &QZDrag::keepInitialTouchOffset);
  }

  engine::Event<QZDrag*> OnDragStart;
  engine::Event<QZDrag*> OnDragStop;
  engine::Event<QZDrag*> OnDragging;

  QZTouch CurrentTouch() const { return currentTouch; }
  bool userDragging() const { return currentTouch.fingerId != QZTouch::kNoFingerId; }
  engine::Rigidbody* MyRigidbody();
  bool isInSurface() const { return isInSurface_; }
  void setIsInSurface(bool value) { isInSurface_ = value; }
  bool DraggingEnabled() const { return draggingEnabled; }
  engine::Camera* RaycastCamera() const { return raycastCamera.Get(); }
  engine::Vector2 InitialOffset() const { return initialOffset; }

  // The receivers' OnTouch handler; game code may call it to hand a touch to this drag.
  void HandleOnTouch(QZRaycastHit hit);
  // Casts the camera's ray through the touch against each receiver's own collider, in order,
  // and starts a drag at the first hit.
  bool ForceStartDragging(QZTouch touch, engine::Camera* camera, float distance);
  // Releases a running drag as if its finger were lifted.
  void ForceStopDragging();
  void EnableDrag();
  // Releases a running drag first.
  void DisableDrag();
  // Ends a running drag without the release hook; OnDragStop is raised in any case.
  void CancelDrag();
  // Whether `position` lies more than 0.1 off its point clamped into camera's viewport; if so,
  // position becomes that clamped point.
  bool ClampIntoScreen(engine::Vector3& position, engine::Camera* camera) const;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  // Abstract: only its subclasses are put on objects.
  QZDrag() = default;

  virtual void ApplySpecificBehaviourOnTouch(const QZRaycastHit& /*hit*/) {}
  virtual void ApplySpecificBehaviourOnReleased(const QZTouch& /*touch*/) {}
  virtual void ApplySpecificBehaviourOnUpdateWhileDragging() {}
  virtual void ApplySpecificBehaviourOnUpdateWhenNotDragged() {}
  virtual void ApplySpecificBehaviourOnFixedUpdateWhileDragging() {}
  virtual void ApplySpecificBehaviourOnFixedUpdateWhenNotDragged() {}
  virtual bool ApplyClamping();

  // Set-up found something the drag cannot work without: it logs once, then never enables
  // nor starts.
  void FailSetup(const std::string& message);
  bool SetupFailed() const { return setupFailed_; }

  QZTouch currentTouch = QZTouch::None();
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::Camera> raycastCamera;
  engine::Vector2 initialOffset;
  bool gravityWasActive = false;
  bool draggingEnabled = false;

 private:
  void HandleOnTouching(QZTouch touch);
  void HandleOnReleaseAnywhere(QZTouch touch);
  void Release(const QZTouch& touch, bool callHook);
  void SubscribeReceivers();
  void UnsubscribeReceivers();
  void UnsubscribeSender();
  void SetDraggingEnabled(bool enabled);

  bool isInSurface_ = false;
  bool rigidbodyLookedUp_ = false;
  bool setupFailed_ = false;
};

}  // namespace QZCommon
