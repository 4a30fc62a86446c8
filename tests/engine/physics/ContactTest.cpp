/*
 * Checks which enter, stay and exit callbacks colliders raise, in what order, and what a collision
 * record holds. Recorder components on the objects write each callback into one global list, and
 * Frame clears that list, runs one physics step and returns what was written. Comparing the
 * returned list as a whole therefore checks missing, extra and misordered callbacks at once. Most
 * scenes use a 2 x 2 x 2 trigger box at the origin and a ball of radius 0.5, so along x they
 * overlap while the ball's centre is less than 1.5 away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/HeadlessHost.h"
#include "support/MathExpect.h"
#include "support/MeshBuilders.h"

using namespace engine;
using engine::testing::Near;

namespace {

// Shared by the recorders of both objects, so the order between the two sides can be checked and
// not just the order within one.
std::vector<std::string> g_events;

// Writes "<tag> <callback> <other object>" for each contact callback.
class ContactRecorder : public Component {
  ENGINE_TYPE(ContactRecorder, Component)
 public:
  std::string tag;
  // A copy of the record from the latest collision callback, replaced by each enter, stay and
  // exit, so a reference to it shows new values after the next step.
  Collision lastCollision;
  // Optional extra action for a test to run inside the enter callback; empty by default.
  std::function<void(Collider*)> onTriggerEnter;

  void OnTriggerEnter(Collider* other) override {
    // Noted before the extra action runs, because that action may destroy `other`, whose name is
    // read here.
    Note("TriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    lastCollision = c;
    Note("CollisionEnter", c.collider);
  }
  void OnCollisionStay(const Collision& c) override {
    lastCollision = c;
    Note("CollisionStay", c.collider);
  }
  void OnCollisionExit(const Collision& c) override {
    lastCollision = c;
    Note("CollisionExit", c.collider);
  }

 private:
  void Note(const char* what, Collider* other) {
    // Reads the other object's name, so the other collider must still reach its object during an
    // exit, even one raised by destruction.
    g_events.push_back(tag + " " + what + " " + other->GetSceneObject()->Name());
  }
};

// Moves its object with the rigid body's kinematic move, one target per physics step.
class KinematicPath : public Component {
  ENGINE_TYPE(KinematicPath, Component)
 public:
  std::vector<Vector3> path;
  size_t next = 0;
  void FixedUpdate() override {
    // Once the targets are used up the body is left where it is; with an empty path the component
    // does nothing.
    if (next < path.size()) GetComponent<Rigidbody>()->MovePosition(path[next++]);
  }
};

class Contacts : public ::testing::Test {
 protected:
  // The list is global and outlives a test, so leftovers from the one before must go.
  void SetUp() override { g_events.clear(); }

  // One physics step per frame.
  HeadlessHost host{{}, 50.0};
  World& world() { return host.GetWorld(); }

  // Adds a new recorder on each call, so one object can carry several, told apart by their tags.
  static ContactRecorder* Listen(SceneObject* o, const std::string& tag) {
    auto* r = o->AddComponent<ContactRecorder>();
    r->tag = tag;
    return r;
  }
  static SceneObject* Zone() {
    SceneObject* zone = SceneObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    return zone;
  }
  // Has no rigid body, so by itself it counts as static.
  static SceneObject* Ball(Vector3 at) {
    SceneObject* ball = SceneObject::Create("ball");
    ball->GetTransform()->SetPosition(at);
    ball->AddComponent<SphereCollider>();
    return ball;
  }
  // Moves through its transform, so it carries a kinematic body: triggers pair only with a body.
  static SceneObject* MovingBall(Vector3 at) {
    SceneObject* ball = Ball(at);
    auto* body = ball->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // With gravity off, only the test's own moves change the ball's place.
    body->useGravity = false;
    return ball;
  }
  // Events raised since the last call, for example by disabling a collider, are dropped here. A
  // test that wants them must read g_events before calling this.
  std::vector<std::string> Frame() {
    g_events.clear();
    host.StepFrames(1);
    return g_events;
  }
};

using Events = std::vector<std::string>;

TEST_F(Contacts, TriggerEnterStayExitAlongAKinematicBodysTransformMove) {
  SceneObject* zone = Zone();
  SceneObject* ball = MovingBall({-3, 0, 0});
  Listen(zone, "zone");
  Listen(ball, "ball");
  // Each row is a new x and the events of the one step after it. At 1.4 the ball still reaches 0.1
  // into the zone, at 1.6 it is 0.1 clear. The last row comes back in and must give an enter, not
  // a stay.
  struct Step {
    float x;
    Events events;
  } steps[] = {
      {-2.0f, {}},
      {-1.5f, {}},  // touching is not overlapping
      {-1.0f, {"zone TriggerEnter ball", "ball TriggerEnter zone"}},
      {0.0f, {"zone TriggerStay ball", "ball TriggerStay zone"}},
      {1.4f, {"zone TriggerStay ball", "ball TriggerStay zone"}},
      {1.6f, {"zone TriggerExit ball", "ball TriggerExit zone"}},
      {3.0f, {}},
      {0.5f, {"zone TriggerEnter ball", "ball TriggerEnter zone"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    ball->GetTransform()->SetPosition({s.x, 0, 0});
    EXPECT_EQ(Frame(), s.events);
  }
}

TEST_F(Contacts, EveryComponentOfBothObjectsHearsTheCallback) {
  SceneObject* zone = Zone();
  SceneObject* ball = MovingBall({0, 0, 0});
  Listen(zone, "zone1");
  zone->AddComponent<KinematicPath>();  // a component without contact callbacks
  Listen(zone, "zone2");
  Listen(ball, "ball");
  // The zone's recorders hear it in the order they were added, and the component between them
  // doesn't stop the delivery. The ball's side follows.
  EXPECT_EQ(Frame(), (Events{"zone1 TriggerEnter ball", "zone2 TriggerEnter ball", "ball TriggerEnter zone"}));
}

TEST_F(Contacts, EndingAColliderRaisesTheExit) {
  struct Case {
    const char* name;
    std::function<void(SceneObject* ball)> end;
    // Chooses where the exit is looked for: straight after the call, or in the events of the frame
    // that holds it.
    bool atOnce;  // or at the end of the frame
  } cases[] = {
      {"collider disabled", [](SceneObject* b) { b->GetComponent<SphereCollider>()->SetEnabled(false); }, true},
      {"object deactivated", [](SceneObject* b) { b->SetActive(false); }, true},
      {"object destroyed", [](SceneObject* b) { Object::Destroy(b); }, false},
      {"collider destroyed", [](SceneObject* b) { Object::Destroy(b->GetComponent<SphereCollider>()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* zone = Zone();
    SceneObject* ball = MovingBall({0, 0, 0});
    // A handle and not the pointer, since the object may be gone by the time it is looked up.
    const ObjectHandle ballHandle = ball->Handle();
    Listen(zone, "zone");
    // Uses up the enter, so the pair already exists when the case ends it.
    Frame();
    g_events.clear();
    if (c.atOnce) {
      c.end(ball);
      // Read without stepping the host: the exit is raised inside the call itself, and the next
      // step must not repeat it.
      EXPECT_EQ(g_events, (Events{"zone TriggerExit ball"}));
      g_events.clear();
      EXPECT_EQ(Frame(), Events{});
    } else {
      // Destroyed during a frame: the exit comes when the object goes, at the end of that frame.
      const int hook = world().AddFrameHook(FramePhase::Render, 0, [ballHandle, &c] {
        if (auto* b = static_cast<SceneObject*>(Object::Resolve(ballHandle))) c.end(b);
      });
      // The stay shows that the physics step had run before the render hook ended the collider;
      // the exit follows in the same frame.
      EXPECT_EQ(Frame(), (Events{"zone TriggerStay ball", "zone TriggerExit ball"}));
      // The hook captures the loop's `c` by reference and would run again in the next frame, so it
      // goes before the case ends.
      world().RemoveFrameHook(hook);
      EXPECT_EQ(Frame(), Events{});
    }
    Object::DestroyImmediate(zone);
    // Except in the "object destroyed" case the ball still exists here and would otherwise remain
    // in the next case's world.
    Object::DestroyImmediate(Object::Resolve(ballHandle));
  }
}

TEST_F(Contacts, ReenabledColliderEntersAgain) {
  SceneObject* zone = Zone();
  SceneObject* ball = MovingBall({0, 0, 0});
  Listen(zone, "zone");
  Frame();
  // Ends the pair, so the later enable has to start a new one: an enter and not a stay.
  zone->GetComponent<BoxCollider>()->SetEnabled(false);
  g_events.clear();
  EXPECT_EQ(Frame(), Events{});
  zone->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Frame(), (Events{"zone TriggerEnter ball"}));
  (void)ball;
}

TEST_F(Contacts, KinematicMovePositionRaisesTriggersAlongItsWay) {
  SceneObject* zone = Zone();
  SceneObject* ball = Ball({-4, 0, 0});
  auto* body = ball->AddComponent<Rigidbody>();
  body->isKinematic = true;
  auto* path = ball->AddComponent<KinematicPath>();
  // Seven targets from -3 to 3; the limit of 3.01 lets the last one in.
  for (float x = -3.0f; x <= 3.01f; x += 1.0f) path->path.push_back({x, 0, 0});
  Listen(zone, "zone");
  Events all;
  // Seven frames for the targets and two spare ones that must add nothing. The ball enters at -1,
  // stays at 0 and 1 and leaves at 2.
  for (int i = 0; i < 9; ++i) {
    for (const std::string& e : Frame()) all.push_back(e);
  }
  EXPECT_EQ(all, (Events{"zone TriggerEnter ball", "zone TriggerStay ball", "zone TriggerStay ball",
                         "zone TriggerExit ball"}));
  EXPECT_TRUE(Near(ball->GetTransform()->Position(), {3, 0, 0}));
}

TEST_F(Contacts, SolidCollisionsNeedAMovingBody) {
  struct Case {
    const char* name;
    bool body;
    bool kinematic;
    bool collides;
  } cases[] = {
      {"no body", false, false, false},
      {"kinematic body", true, true, false},
      {"dynamic body", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* floor = SceneObject::Create("floor");
    floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
    // The floor's top is at 0.5 and the ball's underside at 0.4, so the shapes overlap in each
    // case and only the kind of body decides.
    SceneObject* ball = Ball({0, 0.9f, 0});
    if (c.body) {
      auto* body = ball->AddComponent<Rigidbody>();
      body->useGravity = false;
      body->isKinematic = c.kinematic;
    }
    Listen(ball, "ball");
    // Only the ball has a recorder, so a collision shows up as one event.
    EXPECT_EQ(Frame(), c.collides ? Events{"ball CollisionEnter floor"} : Events{});
    Object::DestroyImmediate(floor);
    Object::DestroyImmediate(ball);
  }
}

TEST_F(Contacts, CollisionRecordsDescribeTheContactFromEachSide) {
  SceneObject* floor = SceneObject::Create("floor");
  floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
  SceneObject* ball = Ball({0, 0.9f, 0});
  auto* body = ball->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->velocity = {0, -1, 0};
  auto* ballSide = Listen(ball, "ball");
  auto* floorSide = Listen(floor, "floor");
  // The floor joined first, so its side hears each callback first.
  EXPECT_EQ(Frame(), (Events{"floor CollisionEnter ball", "ball CollisionEnter floor"}));

  const Collision& b = ballSide->lastCollision;
  EXPECT_EQ(b.collider, floor->GetComponent<BoxCollider>());
  // The floor has no rigid body, so the ball's record carries none for the other side.
  EXPECT_EQ(b.rigidbody, nullptr);
  // The speed of the impact, though the contact step has stopped the ball since.
  EXPECT_TRUE(Near(b.relativeVelocity, {0, 1, 0}));
  EXPECT_TRUE(Near(body->velocity, {0, 0, 0}));
  ASSERT_EQ(b.ContactCount(), 1);
  EXPECT_TRUE(Near(b.GetContact(0).normal, {0, 1, 0}));
  // The step moved the ball 0.12 deep into the floor's top at 0.5; the contact step pushed it back
  // out, all but a sliver, so it keeps touching.
  EXPECT_NEAR(ball->GetTransform()->Position().y, 1.0f, 1e-3f);
  EXPECT_LT(b.GetContact(0).separation, 0.0f);
  EXPECT_GT(b.GetContact(0).separation, -1e-3f);
  EXPECT_NEAR(b.GetContact(0).point.y, 0.5f, 1e-3f);
  EXPECT_EQ(b.GetContact(0).thisCollider, ball->GetComponent<SphereCollider>());

  const Collision& f = floorSide->lastCollision;
  EXPECT_EQ(f.collider, ball->GetComponent<SphereCollider>());
  EXPECT_EQ(f.rigidbody, body);
  EXPECT_TRUE(Near(f.relativeVelocity, {0, -1, 0}));
  EXPECT_TRUE(Near(f.GetContact(0).normal, {0, -1, 0}));

  EXPECT_EQ(Frame(), (Events{"floor CollisionStay ball", "ball CollisionStay floor"}));
  EXPECT_TRUE(Near(ballSide->lastCollision.relativeVelocity, {0, 0, 0}));
  // At 1 m/s the ball rises 0.02 in one step, more than the sliver of overlap that kept it
  // touching, so the next step raises the exit.
  body->velocity = {0, 1, 0};
  EXPECT_EQ(Frame(), (Events{"floor CollisionExit ball", "ball CollisionExit floor"}));
  // An exit record has no contact points, since the shapes no longer touch.
  EXPECT_EQ(ballSide->lastCollision.ContactCount(), 0);
}

TEST_F(Contacts, TriggersPairOnlyWhenOneSideHasABody) {
  struct Case {
    const char* name;
    bool body;
    bool kinematic;
    bool raises;
  } cases[] = {
      {"static scenery under a static trigger", false, false, false},
      {"kinematic body", true, true, true},
      {"dynamic body", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* zone = Zone();
    Listen(zone, "zone");
    SceneObject* table = SceneObject::Create("table");
    table->AddComponent<BoxCollider>()->size = {4, 1, 4};
    if (c.body) {
      auto* body = table->AddComponent<Rigidbody>();
      body->isKinematic = c.kinematic;
      body->useGravity = false;
    }
    EXPECT_EQ(Frame(), c.raises ? Events{"zone TriggerEnter table"} : Events{});
    // A second step with nothing moved still gives a stay for the pairs that exist.
    EXPECT_EQ(Frame(), c.raises ? Events{"zone TriggerStay table"} : Events{});
    // Without a body the pair isn't just silent, it isn't kept at all. The count is for the whole
    // world, so each case must destroy its objects.
    EXPECT_EQ(world().Service<PhysicsService>().ContactPairCount(), c.raises ? 1u : 0u);
    Object::DestroyImmediate(zone);
    Object::DestroyImmediate(table);
  }
}

// The wheel's collider belongs to the rigid body on its parent. The wheel's own object hears the
// event first, then the object that holds the body; the ball needs no body of its own.
TEST_F(Contacts, ChildColliderAlsoReportsToItsBodysObject) {
  SceneObject* cart = SceneObject::Create("cart");
  cart->AddComponent<Rigidbody>()->useGravity = false;
  SceneObject* wheel = SceneObject::Create("wheel", cart->GetTransform());
  wheel->AddComponent<SphereCollider>()->isTrigger = true;
  Listen(cart, "cart");
  Listen(wheel, "wheel");
  Ball({0.5f, 0, 0});
  EXPECT_EQ(Frame(), (Events{"wheel TriggerEnter ball", "cart TriggerEnter ball"}));
}

// Three overlapping colliders, one of them a trigger, under a single body. A pair with the child
// would show up too, as events also reach the object with the body.
TEST_F(Contacts, CollidersOfOneObjectOrOneBodyNeverPair) {
  SceneObject* a = SceneObject::Create("a");
  a->AddComponent<BoxCollider>()->isTrigger = true;
  a->AddComponent<SphereCollider>();
  a->AddComponent<Rigidbody>()->useGravity = false;
  SceneObject* child = SceneObject::Create("child", a->GetTransform());
  child->AddComponent<SphereCollider>();
  Listen(a, "a");
  EXPECT_EQ(Frame(), Events{});
}

TEST_F(Contacts, DestroyingTheOtherSideInsideACallbackIsSafe) {
  SceneObject* zone = Zone();
  SceneObject* ball = MovingBall({0, 0, 0});
  Listen(ball, "ball");
  ObjectHandle ballHandle = ball->Handle();
  // The zone was created first and hears the enter first, so the ball is destroyed before its own
  // side has been told.
  Listen(zone, "zone")->onTriggerEnter = [ballHandle](Collider*) {
    Object::DestroyImmediate(Object::Resolve(ballHandle));
  };
  // The ball's collider leaves while being destroyed: both sides hear the exit, the ball's
  // enter is not delivered any more.
  EXPECT_EQ(Frame(), (Events{"zone TriggerEnter ball", "zone TriggerExit ball", "ball TriggerExit zone"}));
  EXPECT_EQ(Object::Resolve(ballHandle), nullptr);
  EXPECT_EQ(Frame(), Events{});
}

TEST_F(Contacts, MeshTriggerMeetsASphere) {
  auto mesh = test::QuadXY(2, 2);
  SceneObject* sheet = SceneObject::Create("sheet");
  auto* collider = sheet->AddComponent<MeshCollider>();
  collider->sharedMesh = mesh;
  collider->isTrigger = true;
  Listen(sheet, "sheet");
  // The ball is 0.1 short of the sheet's plane at z 0.6 and 0.1 through it at z 0.4. At x 1.6 it
  // is level with the plane but beside the sheet's edge, so it is the triangles that count and not
  // the plane they lie in.
  SceneObject* ball = MovingBall({0.5f, 0.5f, 0.6f});
  EXPECT_EQ(Frame(), Events{});
  ball->GetTransform()->SetPosition({0.5f, 0.5f, 0.4f});
  EXPECT_EQ(Frame(), (Events{"sheet TriggerEnter ball"}));
  ball->GetTransform()->SetPosition({1.6f, 0.5f, 0.0f});
  EXPECT_EQ(Frame(), (Events{"sheet TriggerExit ball"}));
}

}  // namespace
