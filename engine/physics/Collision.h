#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// A solid contact between two colliders, as handed to the receiving object's components.
struct Collision {
  // The other side.
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The other body's velocity minus this one's (a missing body counts as resting).
  Vector3 relativeVelocity;
  // Always zero: nothing resolves contacts.
  Vector3 impulse;
  // Empty in the exit record.
  std::vector<ContactPoint> contacts;

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint GetContact(int index) const;
  SceneObject* GetSceneObject() const;
  Transform* GetTransform() const;
};

}  // namespace engine
