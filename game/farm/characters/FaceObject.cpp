/*
 * Turns the object on each update so that its forward axis points away from a target, except on
 * locked axes.
 */
#include "game/farm/characters/FaceObject.h"

#include "engine/math/Quaternion.h"

namespace farm {

void FaceObject::Update() {
  if (!objectToFace) return;
  engine::Transform* self = GetTransform();
  const engine::Vector3 away = self->Position() - objectToFace->Position();
  // At practically the same spot there is no direction to normalise, so the rotation stays.
  if (away.SqrMagnitude() < 1e-12f) return;
  const engine::Vector3 current = self->EulerAngles();
  engine::Vector3 angles = engine::Quaternion::LookRotation(away.Normalized()).EulerAngles();
  if (lockAxisX) angles.x = current.x;
  if (lockAxisY) angles.y = current.y;
  if (lockAxisZ) angles.z = current.z;
  self->SetEulerAngles(angles);
}

}  // namespace farm
