#include "engine/physics/Physics.h"

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"

namespace engine {
namespace {

PhysicsService& Service() { return World::Current().Service<PhysicsService>(); }

// Calls `visit(hit)` for each collider the ray hits; `visit` returns the new distance limit.
template <class Visit>
void CastRay(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
  if (ray.direction.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return;
  PhysicsService& service = Service();
  const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? service.queriesHitTriggers
                                                                          : triggers == QueryTriggerInteraction::Collide;
  float limit = maxDistance;
  RaycastHit hit;
  for (const Collider* collider : service.Colliders()) {
    if (collider->isTrigger && !hitTriggers) continue;
    const int layer = collider->GetSceneObject()->Layer();
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
    if (!collider->RaycastShape(ray, limit, service.queriesHitBackfaces, hit)) continue;
    limit = visit(hit, limit);
  }
}

Ray MakeRay(Vector3 origin, Vector3 direction) { return Ray(origin, direction); }

}  // namespace

Transform* RaycastHit::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }
Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  bool found = false;
  CastRay(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h, float) {
    // Only nearer hits get through the shrinking limit; the first of equals stays.
    if (found && h.distance >= hit.distance) return hit.distance;
    hit = h;
    found = true;
    return h.distance;
  });
  return found;
}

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

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  CastRay(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h, float limit) {
    hits.push_back(h);
    return limit;
  });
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
void Physics::SetGravity(Vector3 gravity) { Service().gravity = gravity; }

}  // namespace engine
