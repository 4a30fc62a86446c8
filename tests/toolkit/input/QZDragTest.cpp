/*
 * Tests the drag life cycle that QZDrag gives its subclasses: start, hold, release, cancel,
 * disable and destruction, plus the physics-step hooks, gravity handling and the screen clamp.
 * Most tests script a finger on the device, run Frame() so that the drag sees it, and then compare
 * one list of text lines with the expected sequence. The recording subclass and the event handlers
 * write to that same list, so the order between hooks and events is tested as well as their
 * occurrence. Calls made directly on the drag, such as a forced start or a cancel, are checked
 * without a frame in between.
 */
#include "toolkit/input/QZDrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "support/LogCapture.h"
#include "tests/toolkit/input/DragScene.h"
#include "toolkit/input/QZTouchEventSender.h"

using namespace engine;
using namespace QZCommon;
using QZCommon::testing::DragScene;

namespace {

using Lines = std::vector<std::string>;

// Writes down every hook call; counts the per-frame and per-step ones.
class RecordingDrag : public QZDrag {
  ENGINE_TYPE(RecordingDrag, QZDrag)

 public:
  // Borrowed from the fixture or test that creates the drag. While it is null the hooks run but
  // write nothing.
  Lines* lines = nullptr;
  // The idle and per-step hooks only count. As lines they would flood the list, and its exact
  // comparisons would then depend on how many frames and steps ran.
  int idleFrames = 0;
  int fixedWhileDragged = 0;
  int fixedWhenIdle = 0;

 protected:
  void ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) override {
    Write("touch " + std::to_string(hit.touch.fingerId));
  }
  void ApplySpecificBehaviourOnReleased(const QZTouch& touch) override {
    Write("released " + std::to_string(touch.fingerId));
  }
  void ApplySpecificBehaviourOnUpdateWhileDragging() override { Write("dragging"); }
  void ApplySpecificBehaviourOnUpdateWhenNotDragged() override { ++idleFrames; }
  void ApplySpecificBehaviourOnFixedUpdateWhileDragging() override { ++fixedWhileDragged; }
  void ApplySpecificBehaviourOnFixedUpdateWhenNotDragged() override { ++fixedWhenIdle; }

 private:
  void Write(const std::string& line) {
    if (lines) lines->push_back(line);
  }
};

// Counts the physics steps of the world, for comparing with the drag's step hooks.
class StepCounter : public Component {
  ENGINE_TYPE(StepCounter, Component)

 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Fixture whose drags report to the shared list. The event handlers also write whether the drag
// counts as running at the moment of the call, which pins down when that state flips relative to
// the event.
class Drag : public DragScene {
 protected:
  RecordingDrag* MakeDrag(SceneObject* object) {
    auto* drag = object->AddComponent<RecordingDrag>();
    drag->lines = &lines;
    drag->OnDragStart.Add([this](QZDrag* d) { lines.push_back(std::string("OnDragStart ") + Dragging(d)); });
    drag->OnDragging.Add([this](QZDrag* d) { lines.push_back(std::string("OnDragging ") + Dragging(d)); });
    drag->OnDragStop.Add([this](QZDrag* d) { lines.push_back(std::string("OnDragStop ") + Dragging(d)); });
    return drag;
  }
  static const char* Dragging(QZDrag* drag) { return drag->userDragging() ? "dragging" : "idle"; }
};

TEST_F(Drag, OneFingerDragsInStartDraggingStopOrderWhereverItGoes) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  RecordingDrag* drag = MakeDrag(box);
  Frame();

  // The three frames between this finger's down and up give the three "dragging" / "OnDragging"
  // pairs expected below. The frame of the press adds only the start lines and the frame of the
  // release only the stop lines.
  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();
  EXPECT_TRUE(drag->userDragging());
  EXPECT_EQ(drag->RaycastCamera(), camera);
  device->TouchDown(1, Screen({0.2f, 0, 0}));  // a second finger on the dragged object
  Frame();
  device->TouchMove(1, Screen({3, 3, 0}));
  device->TouchMove(0, Screen({4, 0, 0}));  // far off the object
  Frame();
  device->TouchUp(1);
  Frame();
  EXPECT_TRUE(drag->userDragging());
  // Lifted away from the box: the release has to reach the drag by finger, not by what lies under
  // it.
  device->TouchUp(0, Screen({-4, 2, 0}));
  Frame();
  EXPECT_FALSE(drag->userDragging());
  EXPECT_EQ(drag->CurrentTouch().fingerId, QZTouch::kNoFingerId);
  // Finger 1 ran no hook; each frame finger 0 was held is one touching event; the stop still
  // sees the drag running.
  EXPECT_EQ(lines, (Lines{"touch 0", "OnDragStart dragging", "dragging", "OnDragging dragging", "dragging",
                          "OnDragging dragging", "dragging", "OnDragging dragging", "released 0",
                          "OnDragStop dragging"}));

  // The object can be dragged again, by any finger.
  lines.clear();
  device->TouchDown(3, Screen({0, 0, 0}));
  Frame();
  EXPECT_EQ(lines, (Lines{"touch 3", "OnDragStart dragging"}));
}

TEST_F(Drag, InitialOffsetIsTheTouchMinusTheObjectOnScreen) {
  SceneObject* box = MakeTarget("Box", {1, 1, 0}, {2, 2, 2});
  RecordingDrag* drag = MakeDrag(box);
  Frame();
  // The box is 2 units wide around (1, 1, 0), so this point lies on its near face at z = -1, half
  // a unit right of and below the centre. The offset is measured from the projected centre, not
  // from the point that was hit.
  const Vector2 touch = Screen({1.5f, 0.5f, -1});
  device->TouchDown(0, touch);
  Frame();
  ASSERT_TRUE(drag->userDragging());
  const Vector2 object = Screen({1, 1, 0});
  EXPECT_NEAR(drag->InitialOffset().x, touch.x - object.x, 1e-3f);
  EXPECT_NEAR(drag->InitialOffset().y, touch.y - object.y, 1e-3f);
}

TEST_F(Drag, IdleHooksRunPerFrameAndStepHooksPerPhysicsStep) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  RecordingDrag* drag = MakeDrag(box);
  auto* counter = box->AddComponent<StepCounter>();
  Frame(10);
  EXPECT_EQ(drag->idleFrames, 10);
  // The number of steps in a frame is not fixed, so the hook is compared with a counter on the
  // same object instead of a constant.
  EXPECT_EQ(drag->fixedWhenIdle, counter->steps);
  EXPECT_EQ(drag->fixedWhileDragged, 0);

  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();  // the drag starts in the sender's pass of this frame
  // Baselines are taken after the starting frame, because that frame can still count as idle for
  // hooks that ran before the touch was delivered.
  const int idleBefore = drag->idleFrames;
  const int stepsBefore = counter->steps;
  Frame(10);
  EXPECT_EQ(drag->idleFrames, idleBefore);
  EXPECT_EQ(drag->fixedWhileDragged, counter->steps - stepsBefore);
  // Without this, the comparison above would also pass if no physics step had run at all.
  EXPECT_GT(drag->fixedWhileDragged, 0);

  device->TouchUp(0);
  Frame();
  // Disabled, the idle frame hook stops; the idle step hook goes on.
  drag->DisableDrag();
  const int idleAfter = drag->idleFrames;
  const int fixedIdleAfter = drag->fixedWhenIdle;
  const int stepsAfter = counter->steps;
  Frame(10);
  EXPECT_EQ(drag->idleFrames, idleAfter);
  EXPECT_EQ(drag->fixedWhenIdle - fixedIdleAfter, counter->steps - stepsAfter);
}

TEST_F(Drag, GravityIsOffDuringTheDragAndRestoredAfter) {
  struct Case {
    const char* name;
    bool gravity;
  } cases[] = {{"gravity on", true}, {"gravity off", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* box = MakeTarget(c.name, {0, 0, 0});
    auto* body = box->AddComponent<Rigidbody>();
    body->isKinematic = true;  // stays put, so the finger keeps finding it
    // Both values are needed: with gravity on alone, a drag that simply switched it on at the end
    // would pass too.
    body->useGravity = c.gravity;
    RecordingDrag* drag = MakeDrag(box);
    Frame();
    device->TouchDown(0, Screen({0, 0, 0}));
    Frame();
    ASSERT_TRUE(drag->userDragging());
    EXPECT_FALSE(body->useGravity);
    device->TouchUp(0);
    Frame();
    EXPECT_EQ(body->useGravity, c.gravity);
    // Each case uses the same spot, so the old box has to be gone at once or the next finger could
    // land on it instead of the new one.
    Object::DestroyImmediate(box);
  }
}

TEST_F(Drag, WithSeveralReceiversADragOnOneIgnoresTouchesOnAll) {
  SceneObject* handle = MakeTarget("Handle", {0, 0, 0});
  SceneObject* other = MakeTarget("Other", {3, 0, 0});
  // Built, so the receivers are set before the drag wakes.
  engine::BuildBracket build;
  SceneObject* owner = SceneObject::Create("Owner");
  auto* drag = owner->AddComponent<RecordingDrag>();
  drag->lines = &lines;
  drag->touchReceivers = {handle->GetComponent<QZRaycastReceiver>(), other->GetComponent<QZRaycastReceiver>()};
  build.End();
  Frame();

  // Finger 0 starts the drag through one receiver. Finger 1 then lands on the other and must not
  // take over, so the current touch stays 0.
  device->TouchDown(0, Screen({3, 0, 0}));
  Frame();
  device->TouchDown(1, Screen({0, 0, 0}));
  Frame();
  EXPECT_EQ(drag->CurrentTouch().fingerId, 0);
  device->TouchUp(0);
  device->TouchUp(1);
  Frame();
  lines.clear();
  device->TouchDown(2, Screen({0, 0, 0}));
  Frame();
  // Only the hook line appears, since this drag was not made by MakeDrag and has no event
  // handlers. It also shows that the second receiver can start a drag once the first one is over.
  EXPECT_EQ(lines, (Lines{"touch 2"}));
}

TEST_F(Drag, ForcedStartAndStop) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  RecordingDrag* drag = MakeDrag(box);
  Frame();
  // Three units to the side, the ray passes the box, so even a reach of 100 does not start a drag.
  const QZTouch miss(5, TouchPhase::Began, Screen({3, 0, 0}), {}, 0, false, false);
  EXPECT_FALSE(drag->ForceStartDragging(miss, camera, 100));
  // This touch is over the box. It fails with a reach of 5 and succeeds with 100 further down, so
  // only the distance decides.
  const QZTouch near(5, TouchPhase::Began, Screen({0.3f, 0, 0}), {}, 0, false, false);
  EXPECT_FALSE(drag->ForceStartDragging(near, camera, 5));  // the box is 9.5 away
  EXPECT_TRUE(lines.empty());

  drag->ForceStopDragging();  // idle: nothing
  EXPECT_TRUE(lines.empty());

  EXPECT_TRUE(drag->ForceStartDragging(near, camera, 100));
  EXPECT_EQ(drag->CurrentTouch().fingerId, 5);
  // No frame has run since the call: the hook and the event happen inside ForceStartDragging
  // itself.
  EXPECT_EQ(lines, (Lines{"touch 5", "OnDragStart dragging"}));
  lines.clear();
  drag->ForceStopDragging();
  EXPECT_EQ(lines, (Lines{"released 5", "OnDragStop dragging"}));
  EXPECT_FALSE(drag->userDragging());
}

TEST_F(Drag, CancelEndsWithoutTheReleaseHookAndLeavesTheObjectDraggable) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  auto* body = box->AddComponent<Rigidbody>();
  body->isKinematic = true;
  RecordingDrag* drag = MakeDrag(box);
  Frame();

  drag->CancelDrag();  // idle: the stop is raised anyway
  EXPECT_EQ(lines, (Lines{"OnDragStop idle"}));

  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();
  lines.clear();
  drag->CancelDrag();
  // No "released 0" line here, unlike a forced stop or a disable. A subclass that cleans up in its
  // release hook gets no call on this path.
  EXPECT_EQ(lines, (Lines{"OnDragStop dragging"}));
  EXPECT_FALSE(drag->userDragging());
  // The start of the drag had switched gravity off, and cancelling has to give it back just as a
  // release does.
  EXPECT_TRUE(body->useGravity);
  lines.clear();
  device->TouchMove(0, Screen({0.1f, 0, 0}));
  Frame();
  device->TouchUp(0);
  Frame();
  EXPECT_TRUE(lines.empty());  // the cancelled finger no longer reaches the drag

  device->TouchDown(1, Screen({0, 0, 0}));
  Frame();
  EXPECT_EQ(lines, (Lines{"touch 1", "OnDragStart dragging"}));
}

TEST_F(Drag, DisableReleasesOnceAndEnableMakesItDraggableAgain) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  RecordingDrag* drag = MakeDrag(box);
  Frame();
  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();
  lines.clear();
  // Disabling in mid-drag ends the drag through the normal release path. The second call finds
  // nothing left to end and adds no lines.
  drag->DisableDrag();
  drag->DisableDrag();
  EXPECT_EQ(lines, (Lines{"released 0", "OnDragStop dragging"}));
  EXPECT_FALSE(drag->DraggingEnabled());
  device->TouchUp(0);
  Frame();
  device->TouchDown(1, Screen({0, 0, 0}));
  Frame();
  device->TouchUp(1);
  Frame();
  // Still the two lines from disabling: neither the late lift of finger 0 nor the press and lift
  // of finger 1 got through.
  EXPECT_EQ(lines.size(), 2u);

  drag->EnableDrag();
  drag->EnableDrag();  // twice is once: one drag start per finger-down
  device->TouchDown(2, Screen({0, 0, 0}));
  Frame();
  // The list was not cleared after disabling, so its first two entries are the earlier release.
  EXPECT_EQ(lines, (Lines{"released 0", "OnDragStop dragging", "touch 2", "OnDragStart dragging"}));
}

TEST_F(Drag, AHandedTouchStartsADragEvenWhenDisabledAndItsReleaseLeavesItDisabled) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  RecordingDrag* drag = MakeDrag(box);
  Frame();
  drag->DisableDrag();
  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();
  EXPECT_FALSE(drag->userDragging());
  // Finger 0 is already down but was ignored, so the touch is handed over directly. It carries the
  // same finger id, which lets the device's later lift of finger 0 end this drag.
  drag->HandleOnTouch({QZTouch(0, TouchPhase::Began, Screen({0, 0, 0}), {}, 0, false, false), {0, 0, 0}, camera});
  EXPECT_TRUE(drag->userDragging());
  device->TouchUp(0);
  Frame();
  EXPECT_FALSE(drag->userDragging());
  lines.clear();
  device->TouchDown(1, Screen({0, 0, 0}));
  Frame();
  // The release must not make the drag listen again: a fresh finger on the box still does nothing.
  EXPECT_TRUE(lines.empty());
}

TEST_F(Drag, DestroyedDuringADragItStopsAndHearsNothingMore) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  MakeDrag(box);
  Frame();
  device->TouchDown(0, Screen({0, 0, 0}));
  Frame();
  lines.clear();
  // The finger is still down at this point. The drag has to finish its release and stop as it goes
  // away, and the later move and lift must find no listener.
  Object::Destroy(box);
  Frame();
  EXPECT_EQ(lines, (Lines{"released 0", "OnDragStop dragging"}));
  device->TouchMove(0, Screen({1, 0, 0}));
  Frame();
  device->TouchUp(0);
  Frame();
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Drag, WithoutAReceiverItLogsOnceAndStaysDisabled) {
  test::LogCapture log;
  SceneObject* bare = SceneObject::Create("Bare");
  bare->AddComponent<BoxCollider>();
  RecordingDrag* drag = MakeDrag(bare);
  // The error is expected as soon as the component has been added, before any frame runs.
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains("RecordingDrag on Bare: no QZRaycastReceiver"));
  EXPECT_FALSE(drag->DraggingEnabled());
  drag->EnableDrag();
  // Enabling cannot override the failed setup, and the forced start below is refused as well.
  EXPECT_FALSE(drag->DraggingEnabled());
  EXPECT_FALSE(drag->ForceStartDragging(QZTouch(0, TouchPhase::Began, Screen({0, 0, 0}), {}, 0, false, false),
                                        camera, 100));
  Frame(3);
  EXPECT_EQ(drag->idleFrames, 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(Drag, TheScreenTestFindsObjectsMoreThanATenthOffTheViewport) {
  SceneObject* box = MakeTarget("Box", {0, 0, 0});
  RecordingDrag* drag = MakeDrag(box);
  Frame();
  // The visible half-width at z = 0, ten units in front of the camera.
  const float edge = camera->ViewportToWorldPoint({1, 0.5f, 10}).x;
  struct Case {
    const char* name;
    Vector3 position;
    bool off;
  } cases[] = {
      {"on screen", {1, 1, 0}, false},
      {"just past the edge", {edge + 0.05f, 0, 0}, false},
      {"well past the edge", {edge + 0.5f, 0, 0}, true},
      {"below the bottom", {0, -20, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->GetTransform()->SetPosition(c.position);
    // ClampIntoScreen changes the point it is given, so it works on a copy and the case's position
    // stays available for comparison.
    Vector3 probe = c.position;
    EXPECT_EQ(drag->ClampIntoScreen(probe, camera), c.off);
    if (c.off) {
      // A point reported as off must come back inside the 0 to 1 viewport range, with a small
      // tolerance for rounding, and keep its z of 0.
      const Vector3 viewport = camera->WorldToViewportPoint(probe);
      EXPECT_GE(viewport.x, -1e-4f);
      EXPECT_LE(viewport.x, 1 + 1e-4f);
      EXPECT_GE(viewport.y, -1e-4f);
      EXPECT_LE(viewport.y, 1 + 1e-4f);
      EXPECT_NEAR(probe.z, 0, 1e-3f);
    } else {
      QZCommon::testing::ExpectNear(probe, c.position);
    }
    // The base test never moves the object.
    QZCommon::testing::ExpectNear(box->GetTransform()->Position(), c.position);
  }
}

}  // namespace
