/*
 * Answers ray queries by testing each collider in turn, with no search structure to skip any of
 * them. Both public queries share EveryCollider, which filters the colliders and hands each hit to
 * a visitor; the visitor returns the distance limit for the colliders that follow. Raycast shrinks
 * that limit to the nearest hit, while RaycastAll leaves it alone.
 */
#include "engine/testing/RaycastReference.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"

namespace engine {
namespace {

template <class Visit>
void EveryCollider(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
  // The negated comparison also turns away a NaN distance, which a plain "less than zero" test
  // would let through.
  if (ray.direction.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return;
  // Trust no cached pose: each collider compares its whole transform chain again.
  Transform::NotePosesChanged();
  const PhysicsService& service = World::Current().Service<PhysicsService>();
  const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? service.queriesHitTriggers
                                                                          : triggers == QueryTriggerInteraction::Collide;
  float limit = maxDistance;
  RaycastHit hit;
  for (const Collider* collider : service.Colliders()) {
    if (collider->isTrigger && !hitTriggers) continue;
    const int layer = collider->GetSceneObject()->Layer();
    // The range test comes first because a shift by a negative or too large count is undefined.
    // Layer 2 gives bit 4, so a mask of 5 accepts it and a mask of 3 does not.
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
    if (!collider->RaycastShape(ray, limit, service.queriesHitBackfaces, hit)) continue;
    limit = visit(hit, limit);
  }
}

}  // namespace

bool RaycastReference::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                               QueryTriggerInteraction triggers) {
  bool found = false;
  EveryCollider(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h, float) {
    // On equal distances the earlier collider wins. Testing found first means that whatever the
    // caller left in hit is never compared, and hit stays untouched on a miss.
    if (found && h.distance >= hit.distance) return hit.distance;
    hit = h;
    found = true;
    return h.distance;
  });
  return found;
}

std::vector<RaycastHit> RaycastReference::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                     QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  EveryCollider(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h, float limit) {
    // Hits come out in the order of the colliders, not sorted by distance.
    hits.push_back(h);
    return limit;
  });
  return hits;
}

}  // namespace engine
