#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

// Whether one query hits trigger colliders; UseGlobal follows Physics::QueriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Scene queries against the current world's enabled colliders on active objects.
//
// Triggers: queries hit trigger colliders by default (QueriesHitTriggers() is true in a fresh
// world), as the game expects of a touch landing on a trigger; SetQueriesHitTriggers(false)
// turns that off for the whole run, and each query may override it.
//
// Rays walk a tree of the colliders' boxes, yet answer exactly as testing every collider in the
// order it joined would: of equally near hits the earliest joined wins, and RaycastAll lists its
// hits in joining order.
//
// A ray that starts inside a box, sphere or capsule does not hit that collider. Mesh colliders
// are hit only from the side their triangles face unless SetQueriesHitBackfaces(true).
class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kDefaultRaycastLayers = Layers::kDefaultRaycastMask;
  static constexpr int kIgnoreRaycastLayer = 1 << Layers::kIgnoreRaycast;

  // The nearest hit within maxDistance on the layers of layerMask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray meets (its nearest hit on each), in the order found, not by distance.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into `hits` (cleared first), which keeps its capacity: a buffer kept between
  // calls makes the query allocate nothing. Returns the number of hits.
  static size_t RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Mathf::Infinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static bool QueriesHitBackfaces();
  static void SetQueriesHitBackfaces(bool hit);
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace engine
