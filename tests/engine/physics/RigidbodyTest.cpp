/*
 * Runs rigid bodies in a headless host and compares their motion with values worked out by hand.
 * The tests set a body's fields, queue forces or moves, step frames and then read the state back.
 * Queued forces and moves take effect only in a physics step, so the order of setting, stepping
 * and checking matters. Expected numbers are written for a 0.02 s step and stop matching if the
 * fixture's rate changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/HeadlessHost.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

namespace {

// Calls `each` in every FixedUpdate.
class FixedDriver : public Component {
  ENGINE_TYPE(FixedDriver, Component)
 public:
  std::function<void(Rigidbody*)> each;
  void FixedUpdate() override {
    // An empty std::function throws std::bad_function_call when called, hence the test first.
    if (each) each(GetComponent<Rigidbody>());
  }
};

class Bodies : public ::testing::Test {
 protected:
  HeadlessHost host{{}, 50.0};  // one 0.02 s physics step per frame

  // The transform is placed and the collider added before the Rigidbody, so the body is created
  // with both already there.
  static Rigidbody* Body(Vector3 at = {}) {
    SceneObject* o = SceneObject::Create("body");
    o->GetTransform()->SetPosition(at);
    o->AddComponent<BoxCollider>();
    return o->AddComponent<Rigidbody>();
  }
};

TEST_F(Bodies, GravityIsIntegratedAtTheFixedStep) {
  Rigidbody* body = Body({0, 10, 0});
  host.StepFrames(10);
  // Velocity first, then position: y = 10 - g dt^2 (1 + 2 + ... + 10).
  EXPECT_TRUE(Near(body->velocity, {0, -9.81f * 0.2f, 0}, 1e-4f));
  // The sum is 55, so the drop is 9.81 * 0.022 = 0.2158 and y ends near 9.784. Moving before
  // accelerating would give a sum of 45 and y near 9.823, far outside the tolerance.
  EXPECT_NEAR(body->Position().y, 10.0f - 9.81f * 0.0004f * 55.0f, 1e-4f);
  Physics::SetGravity({0, 0, 0});
  const Vector3 v = body->velocity;
  host.StepFrames(1);
  EXPECT_TRUE(Near(body->velocity, v));
}

TEST_F(Bodies, ForceModesScaleByMassAndStep) {
  // Force and Impulse divide by mass or inertia; Force and Acceleration multiply by the step. The
  // linear changes are therefore 0.1, 0.2, 5 and 10, and the angular ones 0.05, 0.2, 2.5 and 10.
  struct Case {
    ForceMode mode;
    float dv;  // for a force of 10 on a body of mass 2 over a 0.02 s step
    float dw;  // for a torque of 10 about an axis of inertia 4
  } cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f, 10.0f / 4.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f, 10.0f / 4.0f},
      {ForceMode::VelocityChange, 10.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* body = Body();
    body->useGravity = false;
    body->mass = 2;
    body->AddForce({10, 0, 0}, c.mode);
    EXPECT_TRUE(Near(body->velocity, {})) << "applied at the step, not at once";
    host.StepFrames(1);
    EXPECT_TRUE(Near(body->velocity, {c.dv, 0, 0}));
    host.StepFrames(1);
    EXPECT_TRUE(Near(body->velocity, {c.dv, 0, 0})) << "used up by one step";
    // Drag is cleared and the cap raised above the largest expected spin of 10, so neither can
    // alter the measured change.
    body->angularDrag = 0;
    body->maxAngularVelocity = 100;
    body->SetInertiaTensor({4, 1, 1});
    body->AddTorque({10, 0, 0}, c.mode);
    host.StepFrames(1);
    EXPECT_NEAR(body->angularVelocity.x, c.dw, 1e-4f);
    // Removed at once, because the next body is created at the same origin and their boxes could
    // collide.
    Object::DestroyImmediate(body->GetSceneObject());
  }
}

TEST_F(Bodies, TorqueWithAFrozenAxisReachesAndHoldsTheSpinCap) {
  Rigidbody* body = Body();
  body->useGravity = false;
  body->maxAngularVelocity = 3;
  body->constraints = kFreezeRotationY;
  auto* driver = body->GetSceneObject()->AddComponent<FixedDriver>();
  // A torque is used up by one step, so it has to be added again in every FixedUpdate. Its y part
  // must be swallowed by the constraint.
  driver->each = [](Rigidbody* b) { b->AddTorque({1, 1, 0}); };
  float previous = 0;
  bool capped = false;
  for (int i = 0; i < 400; ++i) {
    host.StepFrames(1);
    const Vector3 w = body->angularVelocity;
    EXPECT_EQ(w.y, 0.0f);
    EXPECT_LE(w.Magnitude(), 3.0f + 1e-4f);
    if (!capped) {
      EXPECT_GE(w.x, previous) << "still speeding up at step " << i;
      capped = std::fabs(w.Magnitude() - 3.0f) < 1e-4f;
    } else {
      EXPECT_NEAR(w.Magnitude(), 3.0f, 1e-4f) << "holds the cap at step " << i;
    }
    previous = w.x;
  }
  // Without this check, a body that never reached the cap would pass, since the holding branch
  // would never run.
  EXPECT_TRUE(capped);
  // Turning about world x only: the body's own x axis stays put.
  EXPECT_TRUE(Near(body->GetTransform()->Right(), {1, 0, 0}, 1e-3f));
  EXPECT_FALSE(body->IsSleeping());
}

TEST_F(Bodies, FrozenPositionAndDrag) {
  Rigidbody* body = Body({0, 5, 0});
  body->constraints = kFreezePositionY;
  body->drag = 10;
  body->velocity = {1, 0, 0};
  host.StepFrames(1);
  EXPECT_NEAR(body->Position().y, 5.0f, 1e-6f);
  // Drag leaves 1 - 10 * 0.02 = 0.8 of the speed. The position then advances with the reduced
  // speed, by 0.016 and not 0.02.
  EXPECT_NEAR(body->velocity.x, 1.0f * (1.0f - 10.0f * 0.02f), 1e-5f);
  EXPECT_NEAR(body->Position().x, body->velocity.x * 0.02f, 1e-5f);
}

TEST_F(Bodies, KinematicBodiesIgnoreForcesAndFollowMoves) {
  Rigidbody* body = Body({0, 1, 0});
  body->isKinematic = true;
  // At 100 units per second one step would shift the body by 2, so an applied force could not go
  // unnoticed.
  body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  body->MovePosition({3, 4, 5});
  body->MoveRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(Near(body->Position(), {0, 1, 0})) << "the move waits for the step";
  host.StepFrames(1);
  EXPECT_TRUE(Near(body->Position(), {3, 4, 5}));
  EXPECT_TRUE(engine::testing::SameRotation(body->Rotation(), Quaternion::Euler(0, 90, 0)));
  host.StepFrames(3);
  EXPECT_TRUE(Near(body->Position(), {3, 4, 5})) << "no gravity, no stored force";
}

TEST_F(Bodies, TorqueTurnsTheBodyAboutItsCentreOfMass) {
  SceneObject* o = SceneObject::Create("lever");
  o->AddComponent<BoxCollider>()->center = {2, 0, 0};
  Rigidbody* body = o->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->angularDrag = 0;
  EXPECT_TRUE(Near(body->WorldCenterOfMass(), {2, 0, 0}));
  body->angularVelocity = {0, 0, 1};
  host.StepFrames(10);
  EXPECT_TRUE(Near(body->WorldCenterOfMass(), {2, 0, 0}, 1e-4f));
  // Ten steps at 1 rad/s turn the body by 0.2 rad, about 11.46 degrees. The origin lies 2 units
  // from the centre of mass, so it swings along an arc and ends about 0.4 away from its start.
  EXPECT_NEAR(body->Rotation().EulerAngles().z, 0.2f * Mathf::Rad2Deg, 1e-2f);
  EXPECT_GT(Vector3::Distance(body->Position(), {0, 0, 0}), 0.1f);
}

TEST_F(Bodies, SleepHoldsTheBodyUntilSomethingWakesIt) {
  Rigidbody* body = Body({0, 2, 0});
  body->velocity = {1, 0, 0};
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_TRUE(Near(body->velocity, {}));
  host.StepFrames(5);
  EXPECT_TRUE(Near(body->Position(), {0, 2, 0})) << "asleep: gravity does not act";
  // The push is upward but weaker than gravity, so the negative y velocity one step later shows
  // that gravity acts again.
  body->AddForce({0, 1, 0});
  EXPECT_FALSE(body->IsSleeping());
  host.StepFrames(1);
  EXPECT_LT(body->velocity.y, 0.0f);

  // A resting body without gravity falls asleep on its own after a while.
  Rigidbody* resting = Body({5, 0, 0});
  resting->useGravity = false;
  resting->velocity = {0.01f, 0, 0};
  // Still awake after 19 steps (0.38 s) and asleep after 21 (0.42 s), which pins the delay to
  // about 0.4 s.
  host.StepFrames(19);
  EXPECT_FALSE(resting->IsSleeping());
  host.StepFrames(2);
  EXPECT_TRUE(resting->IsSleeping());
  resting->velocity = {1, 0, 0};
  host.StepFrames(1);
  EXPECT_FALSE(resting->IsSleeping());
  EXPECT_GT(resting->Position().x, 5.0f);
}

}  // namespace
