#pragma once
#include <memory>
#include <optional>

#include "toolkit/input/QZColliderSurfaceController.h"
#include "toolkit/input/QZDrag.h"
#include "toolkit/input/QZMultiSurfacesDragObjectLerper.h"

namespace QZCommon {

// Drags an object over listed surface objects: at each touching event the finger's point is
// cast onto the surfaces and the lerper brings the object toward the hit, by setting its
// position or, with physics, by pushing its rigid body. After the release the object glides on
// and slows down, or is braked. Needs a rigid body and a QZColliderSurfaceController.
class QZDragOnColliders : public QZDrag {
  ENGINE_TYPE(QZDragOnColliders, QZDrag)

 public:
  std::shared_ptr<QZMultiSurfacesDragObjectLerper> dragObjectLerper;
  bool alignObjectWithColliderNormal = false;
  std::optional<engine::Vector3> targetPos;
  // The finger is off the surfaces: the body coasts in the physics steps.
  bool simulateNotDraggingOnFixedUpdate = false;

  static void Reflect(engine::Fields<QZDragOnColliders>& fields) {
    fields.Add("dragObjectLerper", &QZDragOnColliders::dragObjectLerper)
        .Add("alignObjectWithColliderNormal", &QZDragOnColliders::alignObjectWithColliderNormal);
  }

  QZColliderSurfaceController* collidersController() const { return collidersController_.Get(); }
  void setCollidersController(QZColliderSurfaceController* controller) { collidersController_ = controller; }

  // Stores clampIntoScreen and keepInitialTouchOffset here and the rest in the lerper, then
  // runs the set-up again.
  void SetupDragOnColliders(float dragSpeed, bool usePhysics, bool interpolateBetweenObjects, bool clampIntoScreen,
                            bool keepInitialTouchOffset, bool constantSpeed, float maxSpeedOnRelease,
                            float reduceSpeedAfterReleaseFactor, float speedToSurface);

  void Awake() override;
  void OnDestroy() override;

 protected:
  void ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) override;
  void ApplySpecificBehaviourOnReleased(const QZTouch& touch) override;
  void ApplySpecificBehaviourOnUpdateWhileDragging() override;
  void ApplySpecificBehaviourOnUpdateWhenNotDragged() override;
  void ApplySpecificBehaviourOnFixedUpdateWhileDragging() override;
  void ApplySpecificBehaviourOnFixedUpdateWhenNotDragged() override;
  bool ApplyClamping() override;

 private:
  void Init();
  bool UsesPhysics() const { return dragObjectLerper && dragObjectLerper->usePhysics; }
  void HandlePointedObjectChanged();
  void Coast();
  void MoveTo(const std::optional<engine::Vector3>& position);
  void PushBody(const std::optional<engine::Vector3>& velocityChange);

  engine::Ref<QZColliderSurfaceController> collidersController_;
};

}  // namespace QZCommon
