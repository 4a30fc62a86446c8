#include "toolkit/input/QZDragOnPlane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "tests/toolkit/input/DragScene.h"

using namespace engine;
using namespace QZCommon;
using QZCommon::testing::DragScene;
using QZCommon::testing::ExpectNear;

namespace {

// A plane of size 4 x 4 through the origin, facing the camera, and a small box on it.
class PlaneDrag : public DragScene {
 protected:
  void SetUp() override {
    DragScene::SetUp();
    planeObject = SceneObject::Create("Plane");
    plane = planeObject->AddComponent<QZPlaneController>();
    plane->size = {4, 4};
    box = MakeTarget("Box", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    drag = box->AddComponent<QZDragOnPlane>();
    drag->dragPlane = plane;
    Frame();
  }

  // Puts a finger down on the box.
  void Grab() {
    device->TouchDown(0, Screen({0, 0, 0}));
    Frame();
  }

  SceneObject* planeObject = nullptr;
  QZPlaneController* plane = nullptr;
  SceneObject* box = nullptr;
  QZDragOnPlane* drag = nullptr;
};

TEST_F(PlaneDrag, TheObjectEasesTowardTheFingerOfThePreviousEvent) {
  Grab();
  device->TouchMove(0, Screen({1, 1, 0}));
  Frame();
  // The first event steers toward where the drag began: the object stays.
  ExpectNear(box->GetTransform()->Position(), {0, 0, 0});
  EXPECT_NEAR(drag->screenPosition.x, Screen({1, 1, 0}).x, 1e-3f);

  // Each later event covers deltaTime * dragSpeed of what is left.
  const float t = Time::deltaTime() * drag->dragSpeed;
  Vector3 expected{0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    Frame();
    expected = Vector3::Lerp(expected, {1, 1, 0}, t);
  }
  ExpectNear(box->GetTransform()->Position(), expected, 1e-3f);
  ExpectNear(drag->positionToMove, {1, 1, 0}, 1e-3f);

  // After the release nothing moves it: no glide, no return.
  device->TouchUp(0);
  Frame();
  const Vector3 released = box->GetTransform()->Position();
  Frame(5);
  ExpectNear(box->GetTransform()->Position(), released);
}

TEST_F(PlaneDrag, ASpeedOfAWholeFramePutsTheObjectOnTheTargetAtOnce) {
  drag->dragSpeed = 1000;
  Grab();
  device->TouchMove(0, Screen({1.5f, -1, 0}));
  Frame(2);
  ExpectNear(box->GetTransform()->Position(), {1.5f, -1, 0}, 1e-3f);
}

TEST_F(PlaneDrag, TheTargetIsClampedIntoTheRectangleInThePlanesAxes) {
  drag->dragSpeed = 1000;
  struct Case {
    const char* name;
    bool keepInPlaneArea;
    Vector3 planeScale;
    Quaternion planeRotation;
    Vector3 finger;
    Vector3 expected;
  } cases[] = {
      {"inside", true, {1, 1, 1}, Quaternion::Identity(), {1, 1, 0}, {1, 1, 0}},
      {"far right", true, {1, 1, 1}, Quaternion::Identity(), {6, 1, 0}, {2, 1, 0}},
      {"corner", true, {1, 1, 1}, Quaternion::Identity(), {-5, -7, 0}, {-2, -2, 0}},
      {"unbounded", false, {1, 1, 1}, Quaternion::Identity(), {6, 1, 0}, {6, 1, 0}},
      // Half-extent size * scale / 2 = 4 local units, which are scaled again: 8 in the world.
      {"scaled plane", true, {2, 2, 1}, Quaternion::Identity(), {10, 1, 0}, {8, 1, 0}},
      // Turned 45 degrees about z: the bound runs along the plane's own diagonal axes.
      {"turned plane", true, {1, 1, 1}, Quaternion::Euler(0, 0, 45), {5, 0, 0},
       {2 * std::sqrt(2.0f), 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    planeObject->GetTransform()->SetLocalScale(c.planeScale);
    planeObject->GetTransform()->SetRotation(c.planeRotation);
    drag->keepInPlaneArea = c.keepInPlaneArea;
    box->GetTransform()->SetPosition({0, 0, 0});
    Grab();
    device->TouchMove(0, Screen(c.finger));
    Frame(2);
    ExpectNear(drag->positionToMove, c.expected, 1e-3f);
    ExpectNear(box->GetTransform()->Position(), c.expected, 1e-3f);
    device->TouchUp(0);
    Frame();
  }
}

TEST_F(PlaneDrag, TheIntersectionPlaneStaysWhereItWasFirstUsedWhileTheBoundsFollow) {
  const Ray ray = camera->ScreenPointToRay({Screen({1, 0, 0}).x, Screen({1, 0, 0}).y, 0});
  ExpectNear(plane->GetPositionFromRay(ray), {1, 0, 0});
  planeObject->GetTransform()->SetPosition({3, 0, 5});
  // Still met at z = 0, but clamped into the moved rectangle (x 1..5, z 5 after the clamp).
  ExpectNear(plane->GetPositionFromRay(ray), {1, 0, 0});
  ExpectNear(plane->GetClampedPositionFromRay(ray), {1, 0, 5});
  // Assigning a transform lays the plane anew.
  plane->SetPlaneTransform(planeObject->GetTransform());
  const Vector3 moved = plane->GetPositionFromRay(ray);
  EXPECT_NEAR(moved.z, 5, 1e-4f);
}

TEST_F(PlaneDrag, ARayBehindOrAlongThePlane) {
  // Behind the origin still counts; parallel gives the origin.
  const Ray away{{0, 0, -3}, {0, 0, -1}};
  ExpectNear(plane->GetPositionFromRay(away), {0, 0, 0});
  const Ray along{{1, 2, -3}, {1, 0, 0}};
  ExpectNear(plane->GetPositionFromRay(along), {1, 2, -3});
}

TEST_F(PlaneDrag, AlignmentTurnsTheObjectTowardThePlane) {
  drag->dragSpeed = 1000;
  drag->allignWithSurface = true;
  planeObject->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 30));
  Grab();
  device->TouchMove(0, Screen({0.5f, 0, 0}));
  Frame(2);
  EXPECT_NEAR(Quaternion::Angle(box->GetTransform()->Rotation(), Quaternion::Euler(0, 0, 30)), 0, 0.1f);
}

// With a body set, the drag moves it by kinematic moves at each physics step, never in between.
class BodyPlaneDrag : public PlaneDrag {
 protected:
  void SetUp() override {
    PlaneDrag::SetUp();
    body = box->AddComponent<Rigidbody>();
    body->isKinematic = true;
    drag->rigidBody = body;
  }

  Rigidbody* body = nullptr;
};

// Counts the physics steps.
class StepWatch : public Component {
  ENGINE_TYPE(StepWatch, Component)

 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST_F(BodyPlaneDrag, TheBodyMovesByTheFixedStepsFraction) {
  drag->dragSpeed = 25;  // half the remaining distance per 0.02 s step
  auto* watch = SceneObject::Create("Watch")->AddComponent<StepWatch>();
  Grab();
  device->TouchMove(0, Screen({2, 0, 0}));
  Frame();  // screenPosition picks up the new point after this frame's steps ran
  ExpectNear(box->GetTransform()->Position(), {0, 0, 0});
  const int before = watch->steps;
  Frame(6);
  const int steps = watch->steps - before;
  ASSERT_GT(steps, 0);
  const float remaining = 2 * std::pow(0.5f, static_cast<float>(steps));
  ExpectNear(box->GetTransform()->Position(), {2 - remaining, 0, 0}, 1e-3f);
}

TEST_F(BodyPlaneDrag, FramesWithoutAPhysicsStepMoveNothing) {
  drag->dragSpeed = 25;
  Grab();
  device->TouchMove(0, Screen({2, 0, 0}));
  Frame(2);
  // Frames shorter than the step: some of them run none.
  Time::SetFixedDeltaTime(1.0f);
  Frame();  // the step that may still be due
  const Vector3 held = box->GetTransform()->Position();
  Frame(20);
  ExpectNear(box->GetTransform()->Position(), held);
}

}  // namespace
