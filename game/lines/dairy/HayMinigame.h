#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/machines/DragOnPlane.h"
#include "toolkit/input/ColliderEventListener.h"

namespace farm {

// The hay bale: dragged onto an idle or walking cow it feeds her, and comes back a second later.
class HayMinigame : public engine::Component {
  ENGINE_TYPE(HayMinigame, engine::Component)

 public:
  static constexpr float _feedingCooldown = 1.0f;

  static void Reflect(engine::Fields<HayMinigame>& f) { f.Add("hayListener", &HayMinigame::hayListener); }

  engine::Ref<QZCommon::ColliderEventListener> hayListener;
  engine::Ref<DragOnPlane> hayDragOnPlane;
  engine::Ref<engine::SceneObject> hayObject;
  engine::Ref<engine::Transform> hayTransform;
  engine::Vector3 startingPosition;
  engine::Ref<engine::SceneObject> hayGraphics;

  void Start() override;

 private:
  void OnTriggerEntered(engine::Collider* other);
  void ComeBack();
};

}  // namespace farm
