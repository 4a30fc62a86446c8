/*
 * Turns a wheel with a scripted finger and checks the angles, events and speeds that
 * FarmDragRotate and its physics variant give. The fixture builds the wheel inside a build
 * bracket, then expresses touches as degrees on a circle around the origin, so a grab at 0 makes
 * later finger angles read as the angle swept. Each touch helper steps one frame, because the drag
 * sees input only when the world runs. The physics tests put a Rigidbody on the wheel before the
 * drag component and look at velocities and reported angle changes instead.
 */
#include "toolkit/input/FarmDragRotate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "support/LogCapture.h"
#include "tests/toolkit/input/DragScene.h"
#include "toolkit/input/FarmDragRotatePhysics.h"

using namespace engine;
using namespace QZCommon;
using QZCommon::testing::DragScene;

namespace {

// A wheel at the origin turning about z; the finger circles it at radius 0.8 on z = 0.
class Rotate : public DragScene {
 protected:
  // The axis is read at creation, so the wheel is built with its fields set first.
  template <class T = FarmDragRotate>
  T* BuildWheel(const std::function<void(SceneObject*)>& before = {},
                const std::function<void(T*)>& configure = {}) {
    engine::BuildBracket build;
    wheel = MakeTarget("Wheel", {0, 0, 0}, {2, 2, 2});
    // This runs before the drag component is added, so a body or a starting rotation set here is
    // already in place for it. The configure callback runs after the default axis Z is set and can
    // therefore replace it.
    if (before) before(wheel);
    auto* rotate = wheel->AddComponent<T>();
    rotate->axis = FarmDragRotate::Axis::Z;
    if (configure) configure(rotate);
    build.End();
    Frame();
    return rotate;
  }

  // 0 degrees lies on +x and 90 on +y. The radius 0.8 is inside the wheel's 2 by 2 box, so a touch
  // lands on the wheel at any angle.
  Vector2 Finger(float degrees) const {
    const float radians = degrees * 3.14159265f / 180.0f;
    return Screen({0.8f * std::cos(radians), 0.8f * std::sin(radians), 0});
  }

  void Grab(float degrees = 0) {
    device->TouchDown(0, Finger(degrees));
    Frame();
  }
  void MoveTo(float degrees) {
    device->TouchMove(0, Finger(degrees));
    Frame();
  }

  SceneObject* wheel = nullptr;
};

TEST_F(Rotate, TheWheelFollowsTheFingersSweptAngleFilteredAndLimited) {
  struct Case {
    const char* name;
    std::function<void(FarmDragRotate*)> configure;
    std::vector<float> fingerAngles;
    std::vector<float> rotations;  // currentRotation after each move
  } cases[] = {
      {"the short way across the opposite line", {}, {60, 120, 179, 181}, {60, 120, 179, 181}},
      {"limits 0 to 90, and back at once",
       [](FarmDragRotate* r) {
         // The finger's steps are +60, +60 and -20. The second stops at 90 and its surplus of 30
         // is dropped, so the way back starts at once and gives 70.
         r->minAngle = 0;
         r->maxAngle = 90;
       },
       {60, 120, 100},
       {60, 90, 70}},
      {"positive only records the angle anyway",
       [](FarmDragRotate* r) { r->allowedDirection = FarmDragRotate::AllowedDirection::Positive; },
       {-30, -10, 20},
       {0, 20, 50}},
      {"negative only",
       [](FarmDragRotate* r) { r->allowedDirection = FarmDragRotate::AllowedDirection::Negative; },
       {30, -10},
       {0, -40}},
      {"a full circle at half speed",
       [](FarmDragRotate* r) { r->rotationSpeed = 0.5f; },
       {90, 180, 270, 360},
       {45, 90, 135, 180}},
      {"no limits",
       [](FarmDragRotate* r) {
         // With the limits switched off, the range 0 to 10 below must have no effect, so a turn to
         // -90 is followed in full.
         r->useMinMax = false;
         r->minAngle = 0;
         r->maxAngle = 10;
       },
       {-90},
       {-90}},
  };
  // A move against the allowed direction turns nothing but still becomes the base of the next one.
  // With positive only, -30 gives 0, then -10 is a step of +20 and 20 a step of +30, hence 0, 20,
  // 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FarmDragRotate* rotate = BuildWheel<FarmDragRotate>({}, c.configure);
    Grab();
    for (size_t i = 0; i < c.fingerAngles.size(); ++i) {
      SCOPED_TRACE(c.fingerAngles[i]);
      MoveTo(c.fingerAngles[i]);
      EXPECT_NEAR(rotate->currentRotation, c.rotations[i], 0.05f);
    }
    // The wheel itself has turned by currentRotation about the axis.
    const Quaternion expected = Quaternion::AngleAxis(rotate->currentRotation, {0, 0, 1});
    EXPECT_NEAR(Quaternion::Angle(wheel->GetTransform()->Rotation(), expected), 0, 0.1f);
    device->TouchUp(0);
    Frame();
    // The next case builds its wheel in the same place, where a leftover one could take the touch.
    Object::DestroyImmediate(wheel);
  }
}

TEST_F(Rotate, CrossingTheOppositeLineIsATwoDegreeStep) {
  FarmDragRotate* rotate = BuildWheel();
  Grab();
  MoveTo(90);
  MoveTo(179);
  // -179 is the same finger position as 181, so the step must come out as 2 and not as -358.
  MoveTo(-179);
  EXPECT_NEAR(rotate->GetLastDragAngleDifference(), 2, 0.05f);
}

TEST_F(Rotate, AQuickReleaseSpinsAtMostMaxIdleSpeedAndSlowsToAStop) {
  FarmDragRotate* rotate = BuildWheel();
  int stops = 0;
  // Starts as true so that the check for false below also proves that the handler ran and wrote
  // it.
  bool draggingAtStop = true;
  rotate->OnDragStop.Add([&](QZDrag* d) {
    ++stops;
    draggingAtStop = d->userDragging();
  });
  int decelerating = 0;
  rotate->OnDecelerating.Add([&](QZDrag*) { ++decelerating; });
  Grab();
  MoveTo(3);  // 3 degrees in a 1/60 s frame: 180 per second
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(draggingAtStop);
  // The release speed of 180 is cut to 45. One frame of decay leaves 45 * (1 - 1/60) = 44.25,
  // which is why the lower bound is 44.
  EXPECT_LE(rotate->idleRotationSpeed, 45.0f);
  EXPECT_GT(rotate->idleRotationSpeed, 44.0f);  // at most one frame of decay yet

  // Each idle frame turns by speed * frame and decays by idleDeceleration * frame.
  const float before = rotate->currentRotation;
  const float speed = rotate->idleRotationSpeed;
  const float frame = Time::deltaTime();
  Frame();
  // The turn uses the speed from before this frame's decay. Decaying first would change it by
  // about 45/60/60 = 0.0125 degrees, well outside the tolerance.
  EXPECT_NEAR(rotate->currentRotation - before, speed * frame, 1e-3f);
  EXPECT_NEAR(rotate->idleRotationSpeed, speed * (1 - frame), 1e-3f);
  EXPECT_GT(decelerating, 0);

  host.StepSeconds(10);
  EXPECT_LE(std::abs(rotate->idleRotationSpeed), rotate->idleRotationSpeedEpsilon);
  const float settled = rotate->currentRotation;
  const int raised = decelerating;
  Frame(10);
  // Exact equality is meant: once the speed is within the epsilon the wheel stands still and no
  // longer raises OnDecelerating.
  EXPECT_EQ(rotate->currentRotation, settled);
  EXPECT_EQ(decelerating, raised);
}

TEST_F(Rotate, AReleaseInAFrameOfNoTimeStartsNoSpin) {
  FarmDragRotate* rotate = BuildWheel();
  Grab();
  MoveTo(10);
  // With a time scale of 0 the frame's delta time is 0, so a release speed taken as angle over
  // time would have no finite value.
  Time::SetTimeScale(0);
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(rotate->idleRotationSpeed, 0.0f);
  // Time has to run again for a wrongly started spin to show in the rotation.
  Time::SetTimeScale(1);
  Frame(5);
  EXPECT_NEAR(rotate->currentRotation, 10, 0.05f);
}

TEST_F(Rotate, TheRotationCentreDefaultsToTheObjectAndTheAxisIsReadAtCreation) {
  SceneObject* pivot = SceneObject::Create("Pivot");
  // A quarter turn about y moves the pivot's right direction away from the wheel's, so taking the
  // axis from the wheel instead of the pivot would fail the last check.
  pivot->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  FarmDragRotate* own = BuildWheel();
  EXPECT_EQ(own->RotationCenter(), wheel->GetTransform());
  QZCommon::testing::ExpectNear(own->rotationAxis, {0, 0, 1});
  Object::DestroyImmediate(wheel);

  FarmDragRotate* custom = BuildWheel<FarmDragRotate>({}, [pivot](FarmDragRotate* r) {
    r->customRotationPoint = pivot->GetTransform();
    r->axis = FarmDragRotate::Axis::X;
  });
  QZCommon::testing::ExpectNear(custom->rotationAxis, pivot->GetTransform()->Right());
}

TEST_F(Rotate, AnglesAndDifferences) {
  // The result is the second angle minus the first, taken the short way round: 350 - 0 becomes
  // -10.
  EXPECT_NEAR(FarmDragRotate::GetAngleDifferece(0, 350), -10, 1e-4f);
  EXPECT_NEAR(FarmDragRotate::GetAngleDifferece(350, 0), 10, 1e-4f);
  EXPECT_NEAR(FarmDragRotate::GetAngleDifferece(179, -179), 2, 1e-4f);
  EXPECT_NEAR(FarmDragRotate::GetAngleDifferece(10, 40), 30, 1e-4f);
  EXPECT_NEAR(FarmDragRotate::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90, 1e-3f);
  EXPECT_NEAR(FarmDragRotate::SignedAngle({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -90, 1e-3f);
  // The tiny y keeps the vectors from being exactly opposite, where the cross product vanishes and
  // the sign would be undecided.
  EXPECT_NEAR(FarmDragRotate::SignedAngle({1, 0, 0}, {-1, 0.0001f, 0}, {0, 0, 1}), 180, 0.01f);
}

// The physics wheel: a free body without gravity.
class RotatePhysics : public Rotate {
 protected:
  FarmDragRotatePhysics* BuildPhysicsWheel(float startDegrees = 0) {
    return BuildWheel<FarmDragRotatePhysics>([startDegrees](SceneObject* object) {
      object->GetTransform()->SetRotation(Quaternion::Euler(0, 0, startDegrees));
      auto* body = object->AddComponent<Rigidbody>();
      body->useGravity = false;
    }, [](FarmDragRotatePhysics* r) { r->maxAngularVelocity = 3; });
  }
};

TEST_F(RotatePhysics, TorqueFollowsTheFingerAndLocalAngleChangesAreReported) {
  FarmDragRotatePhysics* rotate = BuildPhysicsWheel();
  auto* body = wheel->GetComponent<Rigidbody>();
  // The component has handed its own limit to the body.
  EXPECT_EQ(body->maxAngularVelocity, 3.0f);
  std::vector<float> reports;
  rotate->OnAngleChanged.Add([&reports](float change) { reports.push_back(change); });
  Grab();
  EXPECT_TRUE(reports.empty());
  MoveTo(30);
  Frame(3);  // the steps of these frames see the finger's turn and push
  EXPECT_GT(body->angularVelocity.z, 0.0f);
  EXPECT_LE(body->angularVelocity.Magnitude(), 3.0f + 1e-4f);
  EXPECT_NEAR(rotate->currentRotation, 30, 0.05f);
  ASSERT_FALSE(reports.empty());

  device->TouchUp(0);
  Frame(20);
  // The reports add up to minus the object's own turn, previous minus current.
  float sum = 0;
  // Reports go on while the body coasts after the release, so the whole run is summed: a turn of
  // +25 degrees would have to give -25.
  for (float change : reports) sum += change;
  const float local = wheel->GetTransform()->LocalEulerAngles().z;
  EXPECT_NEAR(sum, -FarmDragRotate::GetAngleDifferece(0, local), 0.01f);
  // Without this, a wheel that never turned would pass the comparison above with zero on both
  // sides.
  EXPECT_GT(std::abs(sum), 1.0f);
}

TEST_F(RotatePhysics, ReportsStartFromTheStartingAngleAndCrossZeroTheShortWay) {
  FarmDragRotatePhysics* rotate = BuildPhysicsWheel(356);
  std::vector<float> reports;
  rotate->OnAngleChanged.Add([&reports](float change) { reports.push_back(change); });
  Frame(3);
  EXPECT_TRUE(reports.empty());  // an unmoved object reports nothing, whatever its angle

  // From 356 each pose adds 2 degrees, so each report is -2. Subtracting raw angles would give 358
  // at the step from 358 to 0.
  for (float degrees : {358.0f, 0.0f, 2.0f}) {
    wheel->GetTransform()->SetRotation(Quaternion::Euler(0, 0, degrees));
    Frame();
  }
  ASSERT_EQ(reports.size(), 3u);
  for (float change : reports) EXPECT_NEAR(change, -2, 0.01f);
}

TEST_F(RotatePhysics, WithoutABodyItLogsOnceAndStaysDisabled) {
  // The capture has to exist before the wheel is built, because the error is logged during the
  // build.
  test::LogCapture log;
  FarmDragRotatePhysics* rotate = BuildWheel<FarmDragRotatePhysics>();
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains("FarmDragRotatePhysics on Wheel: needs a Rigidbody"));
  Grab();
  EXPECT_FALSE(rotate->userDragging());
  MoveTo(30);
  device->TouchUp(0);
  Frame(3);
  EXPECT_EQ(rotate->currentRotation, 0.0f);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
