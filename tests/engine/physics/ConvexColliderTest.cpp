#include "engine/physics/ConvexCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

struct ShapeCase {
  const char* name;
  std::function<ConvexCollider*(SceneObject*)> add;
  // Doubles the shape's extent along z (the ray's way in) without moving the object.
  std::function<void(ConvexCollider*)> grow;
};

// The world shape is cached per pose and authored sizes: a cache that misses either answers
// with the old shape, so a ray after each change must see the new one.
TEST(ConvexCollider, TheCachedShapeFollowsEveryAuthoredSizeAndEveryMove) {
  const ShapeCase cases[] = {
      {"box", [](SceneObject* o) { return o->AddComponent<BoxCollider>(); },
       [](ConvexCollider* c) { static_cast<BoxCollider*>(c)->size = {1, 1, 2}; }},
      {"sphere", [](SceneObject* o) { return o->AddComponent<SphereCollider>(); },
       [](ConvexCollider* c) { static_cast<SphereCollider*>(c)->radius = 1.0f; }},
      {"capsule",
       [](SceneObject* o) {
         auto* capsule = o->AddComponent<CapsuleCollider>();
         capsule->height = 1.0f;
         capsule->direction = 2;
         return capsule;
       },
       [](ConvexCollider* c) { static_cast<CapsuleCollider*>(c)->height = 2.0f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    SceneObject* object = SceneObject::Create(c.name);
    object->GetTransform()->SetPosition({0, 0, 5});
    ConvexCollider* collider = c.add(object);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;

    ASSERT_TRUE(collider->Raycast(ray, hit, 100));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    c.grow(collider);
    ASSERT_TRUE(collider->Raycast(ray, hit, 100));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(collider->GetBounds().Min().z, 4.0f, 1e-4f);
    object->GetTransform()->SetPosition({0, 0, 7});
    ASSERT_TRUE(collider->Raycast(ray, hit, 100));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
  }
}

}  // namespace
