#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One ray hit. `collider` stays valid until that collider is destroyed (the end of the frame at
// the earliest), so a hit is meant to be used within the frame it was found.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  // Mesh colliders only: the triangle's index in the mesh's triangle list (all submeshes in
  // order) and the barycentric weights of its three corners; -1 and zero elsewhere.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
  // Mesh colliders whose mesh has one uv per vertex: the interpolated uv; zero elsewhere.
  Vector2 textureCoord;

  Transform* GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

}  // namespace engine
