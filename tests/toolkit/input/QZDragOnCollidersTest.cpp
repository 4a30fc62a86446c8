/*
 * Drags a puck over trigger surfaces with a scripted finger and checks how QZDragOnColliders, its
 * surface controller and its lerper move it. The finger's ray is cast onto the listed surfaces,
 * the hit becomes the target, and the lerper brings the puck there either by position or by
 * pushing its Rigidbody. Whether the puck counts as on a surface comes from trigger contacts, so a
 * test has to step frames after placing it before that state is right. After the release the last
 * step or the body's velocity carries on and is slowed down.
 */
#include "toolkit/input/QZDragOnColliders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "support/LogCapture.h"
#include "tests/toolkit/input/DragScene.h"
#include "toolkit/input/QZCollisionNotifier.h"

using namespace engine;
using namespace QZCommon;
using QZCommon::testing::DragScene;
using QZCommon::testing::ExpectNear;

namespace {

constexpr int kPuckLayer = 8;

// A thin trigger table at z = 0 (front face at z = -0.1) and a puck with a free body, no gravity.
class SurfaceDrag : public DragScene {
 protected:
  SceneObject* MakeSurface(const std::string& name, Vector3 position, Vector3 size = {20, 20, 0.2f}) {
    SceneObject* surface = SceneObject::Create(name);
    surface->GetTransform()->SetPosition(position);
    auto* box = surface->AddComponent<BoxCollider>();
    box->size = size;
    // As a trigger the table reports contact without pushing the puck out, so the puck can sit at
    // z = 0 inside it.
    box->isTrigger = true;
    return surface;
  }

  // The puck's drag wakes last, once its controller lists the surfaces.
  QZDragOnColliders* MakePuck(Vector3 position, std::vector<SceneObject*> surfaces, bool withBody = true) {
    puck = MakeTarget("Puck", position, {0.5f, 0.5f, 0.5f});
    puck->SetLayer(kPuckLayer);
    if (withBody) {
      body = puck->AddComponent<Rigidbody>();
      body->useGravity = false;
    }
    auto* controller = puck->AddComponent<QZColliderSurfaceController>();
    for (SceneObject* surface : surfaces) controller->collidersToConsider.emplace_back(surface);
    drag = puck->AddComponent<QZDragOnColliders>();
    return drag;
  }

  void Setup(float dragSpeed, bool usePhysics, bool interpolateBetweenObjects = true, bool constantSpeed = false,
             float maxSpeedOnRelease = 1, float reduceFactor = 0.1f, float speedToSurface = 99) {
    // The fifth argument, false here, is the one that keeps the offset between touch and object.
    // The default speedToSurface of 99 allows 99 * 0.02 = 1.98 units per event.
    drag->SetupDragOnColliders(dragSpeed, usePhysics, interpolateBetweenObjects, true, false, constantSpeed,
                               maxSpeedOnRelease, reduceFactor, speedToSurface);
  }

  Vector3 PuckAt() const { return puck->GetTransform()->Position(); }

  // Finger down on the puck, then onto `screen`, held there.
  void GrabAndPointAt(Vector2 screen) {
    device->TouchDown(0, Screen(PuckAt()));
    Frame();
    ASSERT_TRUE(drag->userDragging());
    // No frame is stepped after the move, so the caller's next Frame is the first in which the
    // drag sees the new finger position.
    device->TouchMove(0, screen);
  }

  SceneObject* puck = nullptr;
  Rigidbody* body = nullptr;
  QZDragOnColliders* drag = nullptr;
};

TEST_F(SurfaceDrag, SetUpWithoutPhysicsWarnsAndFreesTheBody) {
  SceneObject* table = MakeSurface("Table", {0, 0, 0});
  test::LogCapture log;
  MakePuck({0, 0, 0}, {table});
  // Set to true first so that the change made by the setup can be seen.
  body->isKinematic = true;
  Setup(10, false);
  EXPECT_TRUE(log.Contains("You are not using physics: the rigidbody was set as not kinematic."));
  EXPECT_FALSE(body->isKinematic);
  // The setup has put a notifier on the listed surface, through which its contacts reach the
  // controller.
  EXPECT_NE(table->GetComponent<QZCollisionNotifier>(), nullptr);
  EXPECT_TRUE(drag->DraggingEnabled());
}

TEST_F(SurfaceDrag, WithoutABodyOrAControllerItLogsOnceAndStaysDisabled) {
  struct Case {
    const char* name;
    bool body;
    bool controller;
    const char* message;
  } cases[] = {
      {"no body", false, true, "QZDragOnColliders on Puck: needs a Rigidbody"},
      {"no controller", true, false, "QZDragOnColliders on Puck: needs a QZColliderSurfaceController"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case starts its count at 0, and it is in place before the component
    // that logs is added.
    test::LogCapture log;
    SceneObject* object = MakeTarget("Puck", {0, 0, 0});
    if (c.body) object->AddComponent<Rigidbody>()->useGravity = false;
    if (c.controller) object->AddComponent<QZColliderSurfaceController>();
    auto* broken = object->AddComponent<QZDragOnColliders>();
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_FALSE(broken->DraggingEnabled());
    // Enabling by hand must not bring back a drag that lacks a component it needs.
    broken->EnableDrag();
    EXPECT_FALSE(broken->DraggingEnabled());
    device->TouchDown(0, Screen({0, 0, 0}));
    Frame();
    EXPECT_FALSE(broken->userDragging());
    device->TouchUp(0);
    Frame(2);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    Object::DestroyImmediate(object);
  }
}

TEST_F(SurfaceDrag, OffTheSurfacesTheObjectApproachesAtSpeedToSurfaceWithoutOvershoot) {
  SceneObject* table = MakeSurface("Table", {0, 0, 0});
  MakePuck({0, 0, -6}, {table});
  Setup(10, false, true, false, 1, 0.1f, 5);  // 5 * 0.02 = 0.1 per event
  const Vector2 finger = Screen({0.5f, 0.5f, -6});
  GrabAndPointAt(finger);
  // The cast meets the table's front face at z = -0.1, so the target lies there and not at the
  // table's centre.
  const Vector3 target = OnPlaneZ(finger, -0.1f);
  float before = Vector3::Distance(PuckAt(), target);
  for (int i = 0; i < 3; ++i) {
    Frame();
    const float after = Vector3::Distance(PuckAt(), target);
    // The same 0.1 in three successive frames shows a fixed speed; an approach by a share of the
    // rest would shrink from frame to frame.
    EXPECT_NEAR(before - after, 0.1f, 1e-4f);
    before = after;
  }
  EXPECT_FALSE(drag->isInSurface());
  ASSERT_TRUE(drag->targetPos.has_value());
  ExpectNear(*drag->targetPos, target, 1e-3f);

  // A step longer than the way left lands on the target.
  Setup(10, false, true, false, 1, 0.1f, 1000);
  // 1000 * 0.02 = 20 units is far more than the way left, so an unlimited step would carry the
  // puck through the table.
  Frame();
  ExpectNear(PuckAt(), target, 1e-3f);
}

TEST_F(SurfaceDrag, OnASurfaceTheApproachIsProportionalAndConstantSpeedSnaps) {
  struct Case {
    const char* name;
    bool constantSpeed;
  } cases[] = {{"proportional", false}, {"constant speed snaps", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* table = MakeSurface("Table", {0, 0, 0});
    MakePuck({0, 0, 0}, {table});
    Setup(10, false, true, c.constantSpeed);
    Frame();  // the first physics step finds the puck in the table's trigger
    const Vector2 finger = Screen({1, 0.5f, 0});
    GrabAndPointAt(finger);
    const Vector3 target = OnPlaneZ(finger, -0.1f);
    const float start = Vector3::Distance(PuckAt(), target);
    // Each event covers fixedDeltaTime * dragSpeed = 0.2 of what is left.
    Frame(3);
    EXPECT_TRUE(drag->isInSurface());
    // Three events leave 0.8 * 0.8 * 0.8 = 0.512 of the starting distance.
    EXPECT_NEAR(Vector3::Distance(PuckAt(), target), start * std::pow(0.8f, 3.0f), 1e-4f);
    int events = 3;
    // A start of about 1.1 falls below 0.01 after some 22 events at 0.8 each; the bound of 100
    // only keeps a puck that never arrives from looping for ever.
    while (Vector3::Distance(PuckAt(), target) > 0.01f && events < 100) {
      Frame();
      ++events;
    }
    // This further event separates the cases: the proportional puck keeps about 0.8 of its small
    // rest, while the one at constant speed lands on the target.
    Frame();
    if (c.constantSpeed) {
      ExpectNear(PuckAt(), target, 1e-6f);
    } else {
      EXPECT_GT(Vector3::Distance(PuckAt(), target), 1e-4f);  // still easing in
    }
    device->TouchUp(0);
    Frame();
    Object::DestroyImmediate(puck);
    Object::DestroyImmediate(table);
  }
}

TEST_F(SurfaceDrag, WithoutPhysicsTheReleaseGlidesOnLimitedAndKeeps95PercentPerFrame) {
  SceneObject* table = MakeSurface("Table", {0, 0, 0});
  MakePuck({0, 0, 0}, {table});
  Setup(10, false, true, false, 0.05f);
  Frame();
  GrabAndPointAt(Screen({2, 0, 0}));
  Frame(2);  // steps of about 0.4 and 0.32, the mean of the window well above the limit
  device->TouchUp(0);
  Frame();
  std::vector<float> steps;
  // Read after the release frame, so that the first measured step belongs wholly to the glide.
  Vector3 last = PuckAt();
  for (int i = 0; i < 4; ++i) {
    Frame();
    steps.push_back(Vector3::Distance(PuckAt(), last));
    last = PuckAt();
  }
  // The limit of 0.05 has already been reduced once by the time of this step: 0.05 * 0.95 =
  // 0.0475.
  EXPECT_LE(steps[0], 0.05f * 0.95f + 1e-5f);
  EXPECT_GT(steps[0], 0.0f);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] / steps[i - 1], 0.95f, 1e-3f);
}

TEST_F(SurfaceDrag, TheGlideIsAtMostTheMeanOfTheRecentSteps) {
  QZMultiSurfacesDragObjectLerper lerper;
  lerper.Init();
  // The lerper is used alone here, with its state filled in by hand. The mean of 0.1 and 0.2 is
  // 0.15, below the last step of 0.3, so the glide keeps its direction and is cut to 0.15.
  lerper.lastProgress = {0.3f, 0, 0};
  lerper.draggingProgressAverages = {0.1f, 0.2f};
  lerper.OnEndDrag({});
  ExpectNear(lerper.lastProgress, {0.15f, 0, 0});
  // The release empties the window, so the next drag's mean does not include steps from this one.
  EXPECT_TRUE(lerper.draggingProgressAverages.empty());

  // The window keeps the last dragAverageFramesWindow step lengths.
  lerper.dragAverageFramesWindow = 2;
  for (float x : {1.0f, 2.0f, 3.0f}) {
    // Each call records the length of the step that was set before it. The lengths 1, 2 and 3 with
    // room for two leave 2 and 3.
    lerper.lastProgress = {x, 0, 0};
    lerper.MoveOnUpdateWithoutPhysicsWhenDragged({0, 0, 0}, Vector3{100, 0, 0}, true);
  }
  EXPECT_EQ(lerper.draggingProgressAverages, (std::deque<float>{2.0f, 3.0f}));
}

// Reads the body's velocity at every physics step.
class VelocityWatch : public Component {
  ENGINE_TYPE(VelocityWatch, Component)

 public:
  Ref<Rigidbody> body;
  std::vector<Vector3> velocities;
  void FixedUpdate() override {
    if (body) velocities.push_back(body->velocity);
  }
};

TEST_F(SurfaceDrag, WithPhysicsTheBodyIsPushedByDistanceAndBrakedAfterTheRelease) {
  struct Case {
    const char* name;
    float reduceFactor;
  } cases[] = {{"a tenth per step", 0.1f}, {"stopped at the release", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* table = MakeSurface("Table", {0, 0, 0});
    MakePuck({0, 0, 0}, {table});
    Setup(10, true, true, false, 1, c.reduceFactor);
    auto* watch = SceneObject::Create("Watch")->AddComponent<VelocityWatch>();
    watch->body = body;
    Frame();
    const Vector2 finger = Screen({2, 0, 0});
    GrabAndPointAt(finger);
    Frame();  // the touching event sets the target; the steps of the next frame push
    const Vector3 target = OnPlaneZ(finger, -0.1f);
    const Vector3 from = PuckAt();
    // Cleared so that index 0 is the reading before the first push. Four frames of 1/60 s cover
    // about 0.067 s, enough for the two steps of 0.02 s that the check needs.
    watch->velocities.clear();
    Frame(4);
    ASSERT_GE(watch->velocities.size(), 2u);
    // Read before each step: the second reading is the velocity after the first push,
    // distance * step * dragSpeed * 10.
    ExpectNear(watch->velocities[1], (target - from) * 0.02f * 10 * 10, 1e-3f);

    device->TouchUp(0);
    Frame();
    watch->velocities.clear();
    Frame(4);
    ASSERT_GE(watch->velocities.size(), 3u);
    // Each step takes away the given share of the velocity: a factor of 0.1 leaves 0.9 of it, a
    // factor of 1 leaves nothing.
    if (c.reduceFactor == 1.0f) {
      // The first reading comes before the step that applies the release's change.
      EXPECT_GT(watch->velocities[0].Magnitude(), 0.0f);
      for (size_t i = 1; i < watch->velocities.size(); ++i) ExpectNear(watch->velocities[i], {0, 0, 0}, 1e-6f);
    } else {
      // The ratios below divide by the previous speed, so the body has to be moving at the first
      // reading.
      ASSERT_GT(watch->velocities[0].Magnitude(), 0.0f);
      for (size_t i = 1; i < watch->velocities.size(); ++i) {
        EXPECT_NEAR(watch->velocities[i].Magnitude() / watch->velocities[i - 1].Magnitude(), 0.9f, 1e-3f);
      }
    }
    // The watch and the objects go before the next case, whose table and puck stand in the same
    // places.
    Object::DestroyImmediate(watch->GetSceneObject());
    Object::DestroyImmediate(puck);
    Object::DestroyImmediate(table);
  }
}

TEST_F(SurfaceDrag, ASurfaceRegisteredAtRunTimeGetsANotifierAndCountsItsTrigger) {
  SceneObject* table = MakeSurface("Table", {0, 0, 0});
  MakePuck({0, 0, -5}, {table});
  Setup(10, false);
  // The shelf spans z = 9 to 11, far from the table, so the puck can touch one without the other.
  SceneObject* shelf = MakeSurface("Shelf", {0, 0, 10}, {2, 2, 2});
  QZColliderSurfaceController* controller = drag->collidersController();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(shelf->GetComponent<QZCollisionNotifier>(), nullptr);
  controller->RegisterCollider(shelf);
  EXPECT_NE(shelf->GetComponent<QZCollisionNotifier>(), nullptr);
  EXPECT_EQ(controller->collidersToConsider.size(), 1u);  // registering does not list it

  Frame();
  EXPECT_FALSE(controller->InSurface());
  puck->GetTransform()->SetPosition({0, 0, 10});
  // One frame of 1/60 s is shorter than a physics step of 0.02 s and may contain none; two frames
  // are long enough for a contact to be noticed.
  Frame(2);
  EXPECT_EQ(controller->currentNumCollisions, 1);
  puck->GetTransform()->SetPosition({0, 0, 0});  // from the shelf onto the table
  Frame(2);
  // The exit from the shelf and the entry to the table fall into the same move, and the count must
  // not end at zero whichever is reported first.
  EXPECT_TRUE(controller->InSurface());
  puck->GetTransform()->SetPosition({0, 0, -5});
  Frame(2);
  EXPECT_EQ(controller->currentNumCollisions, 0);
  EXPECT_FALSE(controller->InSurface());

  controller->UnRegisterCollider(shelf);
  Frame();
  EXPECT_EQ(shelf->GetComponent<QZCollisionNotifier>(), nullptr);
  // The shelf is entered again after being unregistered, and the count has to stay at 0 because
  // nothing reports the contact any more.
  puck->GetTransform()->SetPosition({0, 0, 10});
  Frame(2);
  EXPECT_EQ(controller->currentNumCollisions, 0);
}

TEST_F(SurfaceDrag, PassingOntoAnotherSurfaceJumpsOnlyWithoutInterpolation) {
  struct Case {
    const char* name;
    bool interpolate;
  } cases[] = {{"jump", false}, {"interpolate", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two surfaces meet at x = 0, Left covering -10 to 0 and Right 0 to 10, so a finger moved
    // from -2 to 3 changes surface.
    SceneObject* left = MakeSurface("Left", {-5, 0, 0}, {10, 10, 0.2f});
    SceneObject* right = MakeSurface("Right", {5, 0, 0}, {10, 10, 0.2f});
    MakePuck({-1, 0, 0}, {left, right});
    Setup(10, false, c.interpolate);
    Frame();
    GrabAndPointAt(Screen({-2, 0, 0}));
    Frame(2);
    device->TouchMove(0, Screen({3, 0, 0}));
    Frame();  // this event's cast first meets Right
    const Vector3 target = OnPlaneZ(Screen({3, 0, 0}), -0.1f);
    // Holds in both cases: the event that first meets Right still covers only a share of the way.
    EXPECT_GT(Vector3::Distance(PuckAt(), target), 1.0f);
    Frame();  // the next one notices the change
    if (c.interpolate) {
      // Two events at 0.8 leave 0.64 of roughly 4.6 units, nearly 3, so the puck is clearly still
      // on its way.
      EXPECT_GT(Vector3::Distance(PuckAt(), target), 1.0f);
    } else {
      ExpectNear(PuckAt(), target, 1e-4f);
    }
    device->TouchUp(0);
    Frame();
    Object::DestroyImmediate(puck);
    Object::DestroyImmediate(left);
    Object::DestroyImmediate(right);
  }
}

TEST_F(SurfaceDrag, AKeptTouchOffsetAimsFromTheObjectAndAlignmentFacesTheNormal) {
  SceneObject* table = MakeSurface("Table", {0, 0, 0});
  MakePuck({0, 0, 0}, {table});
  // Called directly because the fifth argument has to be true here, which the fixture's helper
  // does not offer.
  drag->SetupDragOnColliders(1000, false, true, true, true, false, 1, 0.1f, 99);
  drag->alignObjectWithColliderNormal = true;
  Frame();
  // z = -0.25 is the puck's front face and 0.2 lies within its half edge of 0.25, so the touch
  // still lands on the puck.
  const Vector2 grab = Screen({0.2f, 0.2f, -0.25f});  // off the puck's centre
  device->TouchDown(0, grab);
  Frame();
  ASSERT_TRUE(drag->userDragging());
  const Vector2 centre = Screen(PuckAt());
  // The offset is in screen units and points from the touch to the object's centre.
  EXPECT_NEAR(drag->InitialOffset().x, centre.x - grab.x, 1e-3f);
  EXPECT_NEAR(drag->InitialOffset().y, centre.y - grab.y, 1e-3f);
  const Vector2 finger{grab.x + 40, grab.y};
  device->TouchMove(0, finger);
  Frame();
  // The cast goes through the finger plus the offset: the object keeps its place under it.
  QZCommon::testing::ExpectNear(*drag->targetPos, OnPlaneZ({centre.x + 40, centre.y}, -0.1f), 1e-3f);
  // The table's front face has the normal -z, and the puck's forward direction is turned to it.
  QZCommon::testing::ExpectNear(puck->GetTransform()->Forward(), {0, 0, -1});
}

TEST_F(SurfaceDrag, OnlyListedSurfacesOffTheObjectsLayerAreCastOnto) {
  SceneObject* table = MakeSurface("Table", {0, 0, 0});
  SceneObject* glass = MakeSurface("Glass", {0, 0, -2}, {20, 20, 0.2f});  // in front, not listed
  SceneObject* screenOnLayer = MakeSurface("Veil", {0, 0, -3}, {20, 20, 0.2f});
  screenOnLayer->SetLayer(kPuckLayer);  // listed, but on the puck's own layer
  MakePuck({0, 0, -1}, {table, screenOnLayer});
  Setup(10, false);
  (void)glass;
  std::optional<Vector3> hit, normal;
  ASSERT_TRUE(drag->collidersController()->RaycastTouchPointOnColliders({Screen({1, 1, 0}).x, Screen({1, 1, 0}).y, 0},
                                                                        camera, puck, hit, normal));
  ASSERT_TRUE(hit.has_value());
  // The front faces of Veil and Glass lie nearer to the camera, at -3.1 and -2.1, so a cast that
  // accepted either would report that depth instead.
  EXPECT_NEAR(hit->z, -0.1f, 1e-4f);
  ExpectNear(*normal, {0, 0, -1});
  EXPECT_EQ(drag->collidersController()->pointedObject.Get(), table);

  // A miss leaves the last point as it was.
  const Vector3 kept = *hit;
  // A point this far off the screen sends the ray past all the surfaces.
  EXPECT_FALSE(drag->collidersController()->RaycastTouchPointOnColliders({-5000, -5000, 0}, camera, puck, hit,
                                                                         normal));
  ExpectNear(*hit, kept);
}

TEST_F(SurfaceDrag, AGlideThatLeavesTheScreenStopsWhereItStopped) {
  // The table is far wider than in the other tests, so that the puck does not run off its edge
  // before it leaves the view.
  SceneObject* table = MakeSurface("Table", {0, 0, 0}, {200, 200, 0.2f});
  MakePuck({0, 0, 0}, {table});
  Setup(10, false);
  drag->dragObjectLerper->reduceSpeedAfterReleaseFactor = 0;  // a glide that never slows
  // Filling in the last step by hand starts a glide of 0.3 per frame without any touch.
  drag->dragObjectLerper->lastProgress = {0.3f, 0, 0};
  // The right border of the view at distance 10 from the camera, which is the plane z = 0.
  const float edge = camera->ViewportToWorldPoint({1, 0.5f, 10}).x;
  Frame(60);
  const Vector3 stopped = PuckAt();
  EXPECT_GT(stopped.x, edge + 0.1f);
  // The glide ends in the first frame that finds the puck more than 0.1 past the border, so it can
  // overrun by at most one step of 0.3; the other 0.01 is slack.
  EXPECT_LT(stopped.x, edge + 0.1f + 0.31f);
  ExpectNear(drag->dragObjectLerper->lastProgress, {0, 0, 0});
  // With the last step zeroed, further frames have nothing to add, and the puck must neither drift
  // on nor be moved back.
  Frame(10);
  ExpectNear(PuckAt(), stopped);
}

}  // namespace
