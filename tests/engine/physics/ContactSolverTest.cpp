/*
 * Drops or slides rotation-locked bodies onto box and mesh floors and checks where they come to
 * rest. Each test builds its scene with Floor and Drop, lets the host run physics, then reads the
 * result through Bottom, so positions are compared as the height of the body's underside and not
 * of its pivot. A counter component on the falling object shows whether contact was kept or broken
 * along the way. Scenes must be built before the host is stepped, and colliders left in the world
 * take part in later steps.
 */
#include "engine/physics/ContactSolver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/testing/HeadlessHost.h"
#include "support/MeshBuilders.h"

using namespace engine;

namespace {

// Counts the collision callbacks its object hears.
class CollisionCounter : public Component {
  ENGINE_TYPE(CollisionCounter, Component)
 public:
  int enters = 0, stays = 0, exits = 0;
  void OnCollisionEnter(const Collision&) override { ++enters; }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision&) override { ++exits; }
};

class ContactSolving : public ::testing::Test {
 protected:
  // One physics step per frame.
  HeadlessHost host{{}, 50.0};

  // A static box whose top face is at `top`.
  static SceneObject* Floor(const std::string& name, float top, Vector3 size = {10, 1, 10}) {
    // The collider is centred on its object, so the centre sits half the height below `top`: top
    // 0.75 with height 0.1 puts it at 0.70.
    SceneObject* floor = SceneObject::Create(name);
    floor->GetTransform()->SetPosition({0, top - size.y / 2, 0});
    floor->AddComponent<BoxCollider>()->size = size;
    return floor;
  }
  // A falling body `bottom` above its pivot's lowest point: half its height.
  struct Dropped {
    SceneObject* object;
    Rigidbody* body;
    float halfHeight;
  };
  // Picks the collider by name; a name other than "sphere" or "box" gives a capsule. The returned
  // half height must match the sizes set here, because Bottom relies on it.
  static Dropped Drop(const std::string& shape, Vector3 at) {
    SceneObject* object = SceneObject::Create(shape);
    object->GetTransform()->SetPosition(at);
    float half = 0.5f;
    if (shape == "sphere") {
      object->AddComponent<SphereCollider>();
    } else if (shape == "box") {
      object->AddComponent<BoxCollider>()->size = {1, 0.6f, 1};
      half = 0.3f;
    } else {
      auto* capsule = object->AddComponent<CapsuleCollider>();
      capsule->radius = 0.25f;
      // The height includes both round caps, so half of 1.5 is the distance from pivot to tip.
      capsule->height = 1.5f;
      half = 0.75f;
    }
    auto* body = object->AddComponent<Rigidbody>();
    // Bottom subtracts a fixed half height, which holds only while the body stays upright.
    body->SetFreezeRotation(true);
    return {object, body, half};
  }
  float Bottom(const Dropped& d) const { return d.object->GetTransform()->Position().y - d.halfHeight; }
};

TEST_F(ContactSolving, AReleasedBodyLandsOnTheColliderBelowAndStaysThere) {
  struct Case {
    const char* shape;
    bool kinematicTable;
  } cases[] = {{"sphere", false}, {"box", false}, {"capsule", false}, {"sphere", true}, {"box", true}};
  // The cases share one world, so each builds its own table and body and removes both at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + (c.kinematicTable ? " on a kinematic table" : " on a static floor"));
    SceneObject* table = Floor("table", 0.75f, {2, 0.1f, 2});
    if (c.kinematicTable) table->AddComponent<Rigidbody>()->isKinematic = true;
    Dropped d = Drop(c.shape, {0.2f, 3.0f, -0.3f});
    auto* counter = d.object->AddComponent<CollisionCounter>();

    // Starts far below the floor, so the first height recorded after landing replaces it. If no
    // landing came, it would pass the bounce check, and the count of enters is what catches that.
    float highestAfterLanding = -1e9f;
    // 250 frames at 50 a second are 5 seconds. The sphere falls 1.75 m in about 0.6 s, or 30
    // steps, which leaves well over 150 steps of resting contact.
    for (int frame = 0; frame < 250; ++frame) {
      host.StepFrames(1);
      if (counter->enters > 0) highestAfterLanding = std::max(highestAfterLanding, Bottom(d));
    }
    EXPECT_NEAR(Bottom(d), 0.75f, 1e-3f);
    EXPECT_LT(highestAfterLanding, 0.75f + 1e-3f) << "no bounce";
    EXPECT_NEAR(d.body->velocity.y, 0.0f, 1e-6f);
    EXPECT_NEAR(d.object->GetTransform()->Position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(d.object->GetTransform()->Position().z, -0.3f, 1e-4f);
    // It keeps touching what it rests on: one enter, a stay every step since, no exit.
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(counter->exits, 0);
    EXPECT_GT(counter->stays, 150);

    Object::DestroyImmediate(d.object);
    Object::DestroyImmediate(table);
  }
}

TEST_F(ContactSolving, ABodyFallsAgainOntoTheFloorWhenItsTableGoes) {
  Floor("floor", 0.0f);
  SceneObject* table = Floor("table", 0.75f, {2, 0.1f, 2});
  Dropped d = Drop("sphere", {0, 1.5f, 0});
  // The ball's underside starts at 1.0, so it has only 0.25 m to fall and is at rest long before
  // the two seconds end.
  host.StepSeconds(2);
  EXPECT_NEAR(Bottom(d), 0.75f, 1e-3f);
  Object::Destroy(table);
  host.StepSeconds(2);
  EXPECT_NEAR(Bottom(d), 0.0f, 1e-3f);
}

TEST_F(ContactSolving, AMeshFloorHoldsABodyToo) {
  auto mesh = test::FloorXZ(10);
  SceneObject* ground = SceneObject::Create("ground");
  ground->AddComponent<MeshCollider>()->sharedMesh = mesh;
  // Off the centre of the mesh, with the underside 1.5 m above the ground.
  Dropped d = Drop("sphere", {1, 2, 1});
  host.StepSeconds(3);
  EXPECT_NEAR(Bottom(d), 0.0f, 1e-3f);
}

TEST_F(ContactSolving, FrictionStopsASlidingBody) {
  Floor("floor", 0.0f);
  // Half the box's height is 0.3, so it starts with its underside level with the floor and slides
  // from the first step.
  Dropped d = Drop("box", {0, 0.3f, 0});
  d.body->velocity = {2, 0, 0};
  host.StepSeconds(1);
  // Friction takes 0.6 g of speed a second, so 2 m/s are gone in about 0.34 s.
  EXPECT_NEAR(d.body->velocity.x, 0.0f, 1e-4f);
  const float stoppedAt = d.object->GetTransform()->Position().x;
  // Stopping from 2 m/s at 0.6 g takes 2 * 2 / (2 * 0.6 * 9.81), about 0.34 m, which lies inside
  // these limits.
  EXPECT_GT(stoppedAt, 0.2f);
  EXPECT_LT(stoppedAt, 0.5f);
  // A second more shows that the stopped box doesn't creep.
  host.StepSeconds(1);
  EXPECT_NEAR(d.object->GetTransform()->Position().x, stoppedAt, 1e-5f);
  EXPECT_NEAR(Bottom(d), 0.0f, 1e-3f);
}

TEST_F(ContactSolving, DynamicBodiesDoNotHoldEachOtherAndTriggersHoldNothing) {
  Floor("floor", 0.0f);
  Dropped lower = Drop("box", {0, 0.3f, 0});
  Dropped upper = Drop("box", {0, 2.0f, 0});
  // The zone fills heights 0.8 to 1.0, between the two boxes, so the upper one has to fall through
  // it.
  SceneObject* zone = Floor("zone", 1.0f, {4, 0.2f, 4});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  host.StepSeconds(2);
  // Both rest on the floor, the upper one inside the lower: there is no stacking.
  EXPECT_NEAR(Bottom(lower), 0.0f, 1e-3f);
  EXPECT_NEAR(Bottom(upper), 0.0f, 1e-3f);
}

}  // namespace
