/*
 * Answers ray queries for the current world and passes the query settings and gravity through to
 * its PhysicsService. The Raycast and RaycastAll overloads all end in CastRay, which filters
 * colliders by trigger and layer, tests their shapes and gives each hit to a visitor. The distance
 * the visitor returns tells the tree how far it still has to look: the nearest-hit search shrinks
 * it, while RaycastAll leaves it alone.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"

namespace engine {
namespace {

// Looked up on each call, so queries and settings follow whichever world is current.
PhysicsService& Service() { return World::Current().Service<PhysicsService>(); }

// Calls `visit(hit, limit)` for each collider the ray hits within the limit, in the order the
// tree finds them; `visit` returns the new distance limit.
template <class Visit>
void CastRay(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
  // Written as a negated comparison so that a NaN distance is rejected too, which `maxDistance <
  // 0` would let through.
  if (ray.direction.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return;
  PhysicsService& service = Service();
  const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? service.queriesHitTriggers
                                                                          : triggers == QueryTriggerInteraction::Collide;
  const bool backfaces = service.queriesHitBackfaces;
  // One record serves all colliders and is overwritten by later hits, so a visitor must copy what
  // it keeps.
  RaycastHit hit;
  // QueryTree first brings the boxes up to date, so a collider moved earlier in the same frame is
  // found at its new place.
  service.QueryTree().Raycast(ray, maxDistance, [&](const Collider* collider, float limit) {
    if (collider->isTrigger && !hitTriggers) return limit;
    const int layer = collider->GetSceneObject()->Layer();
    // The range check keeps the shift defined. Layer 5 tests the bit worth 32; a mask of -1 has
    // every bit set and accepts layers 0 to 31.
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) return limit;
    if (!collider->RaycastShape(ray, limit, backfaces, hit)) return limit;
    return visit(hit, limit);
  });
}

Ray MakeRay(Vector3 origin, Vector3 direction) { return Ray(origin, direction); }

}  // namespace

Transform* RaycastHit::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }
Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

// On a miss `hit` keeps whatever the caller had in it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  bool found = false;
  uint64_t order = 0;
  CastRay(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h, float) {
    // Of equally near hits the collider that joined the world first wins, whatever order the
    // tree met them in, so the answer is the one a pass over every collider gives.
    const uint64_t hOrder = h.collider->PhysicsOrder();
    // If order 7 hits at distance 5 and order 3 is then met at 5 as well, the second replaces the
    // first. This needs shapes to report hits lying exactly at the limit.
    if (found && (h.distance > hit.distance || (h.distance == hit.distance && hOrder > order))) return hit.distance;
    hit = h;
    order = hOrder;
    found = true;
    return h.distance;
  });
  return found;
}

// Still searches for the nearest hit rather than stopping at the first one found.
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(MakeRay(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(MakeRay(origin, direction), hit, maxDistance, layerMask, triggers);
}

size_t Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  hits.clear();
  CastRay(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h, float limit) {
    hits.push_back(h);
    // An unchanged limit keeps farther colliders in the search after a near hit.
    return limit;
  });
  // In the order the colliders joined the world, as before there was a tree.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.collider->PhysicsOrder() < b.collider->PhysicsOrder();
  });
  return hits.size();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, hits, maxDistance, layerMask, triggers);
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(MakeRay(origin, direction), maxDistance, layerMask, triggers);
}

bool Physics::QueriesHitTriggers() { return Service().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { Service().queriesHitTriggers = hit; }
bool Physics::QueriesHitBackfaces() { return Service().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool hit) { Service().queriesHitBackfaces = hit; }
Vector3 Physics::Gravity() { return Service().gravity; }
// The physics step hands this value to each body it integrates.
void Physics::SetGravity(Vector3 gravity) { Service().gravity = gravity; }

}  // namespace engine
