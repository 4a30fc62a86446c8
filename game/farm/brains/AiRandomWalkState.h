#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// A walk to a random free node within 5 units: the end point is reserved in a list shared by the
// herd or flock; a taken or unreachable point, or a walker without a plane, tries again 0.1 s later.
class AiRandomWalkState : public AiBaseState {
 public:
  explicit AiRandomWalkState(float speed) : movementSpeed(speed) {}

  float movementSpeed = 0.3f;
  engine::Ref<engine::Transform> localTransform;
  engine::Ref<Pathfinding> pathfinding;
  Helper::InvokeHandle activateInvoke;
  engine::Vector3 selectedEndPoint;

  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;

 protected:
  virtual bool IsEndPointUsed(engine::Vector3 point) = 0;
  virtual void AddEndPoint(engine::Vector3 point) = 0;
  virtual void RemoveEndPoint(engine::Vector3 point) = 0;
  virtual void OnWalkStarted() = 0;

 private:
  void RetryLater();
  bool reserved_ = false;
};

}  // namespace farm
