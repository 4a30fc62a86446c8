/*
 * Lists a piece and parents it to this object.
 */
#include "game/lines/meshcut/SliceVisualizer.h"

#include "engine/core/Transform.h"

namespace farm {

void SliceVisualizer::Add(engine::SceneObject* piece, bool isWhole) {
  if (!piece) return;
  vegetableParts.emplace_back(piece);
  engine::Transform* t = piece->GetTransform();
  t->SetParent(GetTransform());
  // A cut piece skips the resets below, which would move it onto the board's origin.
  if (!isWhole) return;
  t->SetLocalPosition(engine::Vector3::Zero());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3::One());
}

}  // namespace farm
