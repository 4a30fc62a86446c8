#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace QZCommon {

class QZDragOnColliders;

// On a collider-surface drag's object: casts the finger onto the listed surfaces and counts
// how many surface triggers the object is inside.
class QZColliderSurfaceController : public engine::Component {
  ENGINE_TYPE(QZColliderSurfaceController, engine::Component)

 public:
  // The cast found another surface than at the check before it.
  engine::Event<> OnPointedObjectChanged;
  std::vector<engine::Ref<engine::SceneObject>> collidersToConsider;
  bool useMask = false;
  int colliderLayerMask = 0;
  float maxColliderDistance = 100.0f;
  engine::Ref<engine::SceneObject> pointedObject;
  engine::Ref<engine::SceneObject> lastPointedObject;
  int currentNumCollisions = 0;

  static void Reflect(engine::Fields<QZColliderSurfaceController>& fields) {
    fields.Add("collidersToConsider", &QZColliderSurfaceController::collidersToConsider)
        .Add("useMask", &QZColliderSurfaceController::useMask)
        .Add("colliderLayerMask", &QZColliderSurfaceController::colliderLayerMask)
        .Add("maxColliderDistance", &QZColliderSurfaceController::maxColliderDistance);
  }

  bool IsBehaviour() const override { return false; }

  void Init(QZDragOnColliders* drag);
  // Listens to the surface's trigger through its notifier, adding one when it has none. The
  // surface is not added to collidersToConsider.
  void RegisterCollider(engine::SceneObject* surface);
  void UnRegisterCollider(engine::SceneObject* surface);
  bool InSurface() const { return currentNumCollisions > 0; }
  // The first hit along the camera's ray, in the query's order, whose object is a listed
  // surface. hitPosition and hitNormal stay as they were without one.
  bool RaycastTouchPointOnColliders(engine::Vector3 screenPoint, engine::Camera* camera, engine::SceneObject* object,
                                    std::optional<engine::Vector3>& hitPosition,
                                    std::optional<engine::Vector3>& hitNormal);

 private:
  void OnSurfaceEnter(engine::SceneObject* surface);
  void OnSurfaceExit(engine::SceneObject* surface);
  bool IsListed(const engine::SceneObject* object) const;
};

}  // namespace QZCommon
