#pragma once
#include <vector>

#include "engine/physics/Physics.h"

namespace engine {

// The plain answer to a ray query: every collider of the physics world tested in the order it
// joined, with the same filters as Physics, and every collider's pose checked link by link as if
// any transform could have moved. Tests and benchmarks hold the collider tree to it.
class RaycastReference {
 public:
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = Physics::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = Physics::kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
