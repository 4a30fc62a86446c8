/*
 * Checks tweens frame by frame, on plain transforms and on UI rectangles. A static call on
 * QZTweenTransform queues a motion with the object's manager, which runs one at a time: an idle
 * manager starts it at once and takes the first step inside the call, while a busy one keeps it
 * waiting. A motion of n frames started in frame f writes its final value in frame f + n - 1, and
 * its callback comes one frame later, together with the first step of the next motion. The
 * expected values and step counts below rest on that timing.
 */
#include "framework/ui/tween/QZTweenTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/tween/QZTweenMotion.h"
#include "framework/ui/tween/QZTweenObjManager.h"
#include "support/LogCapture.h"

using engine::Vector2;
using engine::Vector3;
using QZ::Base::Tween::QZTweenEaseType;
using QZ::Base::Tween::QZTweenMotion;
using QZ::Base::Tween::QZTweenObjManager;
using QZ::Base::Tween::QZTweenTransform;

namespace {

// Runs an action in the Update of a given frame, as game code would start a tween.
class FrameAction : public engine::Component {
  ENGINE_TYPE(FrameAction, engine::Component)

 public:
  int64_t atFrame = 0;
  std::function<void()> action;
  void Update() override {
    // Compared for equality, so the action runs in that one frame; a runner created after its
    // frame has passed does nothing.
    if (engine::Time::frameCount() == atFrame && action) action();
  }
};

// 64 frames a second and durations in eighths keep the progress exact in binary.
class QZTweenTransformTest : public ::testing::Test {
 protected:
  static constexpr double kFps = 64.0;
  static constexpr float kEighth = 0.125f;  // eight frames

  engine::HeadlessHost host{{}, kFps};
  engine::SceneObject* object = engine::SceneObject::Create("Tweened");
  engine::Transform* transform = object->GetTransform();

  // The action runs inside a later step of the host, so whatever it captures by reference must
  // outlive that step.
  void AtFrame(int64_t frame, std::function<void()> action) {
    auto* runner = engine::SceneObject::Create("Runner")->AddComponent<FrameAction>();
    runner->atFrame = frame;
    runner->action = std::move(action);
  }
  // Steps to the end of `frame` (frames count from 1).
  void StepTo(int64_t frame) { host.StepFrames(static_cast<int>(frame - engine::Time::frameCount())); }
  // Null until the object gets its first motion; afterwards the manager stays, even when its queue
  // is empty.
  QZTweenObjManager* Manager() const { return object->GetComponent<QZTweenObjManager>(); }
  size_t MotionCount() const {
    size_t count = 0;
    // A motion already marked for destruction is left out, so the count is right in the same frame
    // in which a motion was stopped.
    for (QZTweenMotion* motion : object->GetComponents<QZTweenMotion>()) count += motion->IsDestroying() ? 0 : 1;
    return count;
  }
};

TEST_F(QZTweenTransformTest, QueuedMotionsRunInOrderEachCallbackOneFrameAfterItsFinalValue) {
  std::vector<std::pair<std::string, int64_t>> calls;
  auto note = [&calls](std::string name) {
    return [&calls, name] { calls.emplace_back(name, engine::Time::frameCount()); };
  };
  AtFrame(1, [&] {
    QZTweenTransform::QZMoveLocal(transform, {1, 0, 0}, kEighth, QZTweenEaseType::LinearNone, note("move"));
    QZTweenTransform::QZScale(transform, {3, 3, 3}, kEighth, QZTweenEaseType::LinearNone, note("scale"));
    QZTweenTransform::QZRotate(transform, {0, 80, 0}, kEighth, QZTweenEaseType::LinearNone, note("rotate"));
  });

  // The first step runs in the starting frame.
  StepTo(1);
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 0.125f);
  EXPECT_EQ(transform->LocalScale(), Vector3::One());
  // The stack holds the running motion and the two waiting ones, but only the running one has a
  // component on the object yet.
  EXPECT_EQ(Manager()->TweenMotionStack().size(), 3u);
  EXPECT_EQ(MotionCount(), 1u);

  // Frame 8 writes the final value; the callback waits for frame 9, where the scale takes its first step.
  StepTo(8);
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 1.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(transform->LocalScale(), Vector3::One());
  StepTo(9);
  EXPECT_EQ(calls, (decltype(calls){{"move", 9}}));
  // The first of eight steps from 1 to 3: 1 + 2 / 8 = 1.25. The move's callback and this step
  // share frame 9, so no frame is lost between motions.
  EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.25f);
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 1.0f);

  StepTo(16);
  EXPECT_FLOAT_EQ(transform->LocalScale().y, 3.0f);
  EXPECT_EQ(calls.size(), 1u);
  StepTo(17);
  EXPECT_EQ(calls.back(), std::make_pair(std::string("scale"), int64_t{17}));
  // The rotation began in this frame, and one step of eight towards 80 degrees is 10. It reaches
  // 80 in frame 24 and calls back in frame 25.
  EXPECT_NEAR(transform->LocalEulerAngles().y, 10.0f, 1e-3);

  // One frame beyond the last callback, so that the finished motion's component has been removed
  // as well.
  StepTo(26);
  EXPECT_EQ(calls, (decltype(calls){{"move", 9}, {"scale", 17}, {"rotate", 25}}));
  EXPECT_NEAR(transform->LocalEulerAngles().y, 80.0f, 1e-3);
  EXPECT_FALSE(Manager()->IsRunning());
  EXPECT_TRUE(Manager()->TweenMotionStack().empty());
  // Each motion's component is gone with its motion; the manager stays.
  EXPECT_EQ(object->GetComponents<QZTweenMotion>().size(), 0u);
  EXPECT_NE(Manager(), nullptr);
}

TEST_F(QZTweenTransformTest, ACallbackThatQueuesFindsTheManagerIdleAndItsMotionStartsAtOnce) {
  int64_t secondStarted = 0;
  AtFrame(1, [&] {
    QZTweenTransform::QZMoveLocal(transform, {1, 0, 0}, kEighth, QZTweenEaseType::LinearNone, [&] {
      // The finished motion has left the queue before its callback runs. Were it still counted as
      // running, the move queued here would have to wait instead of starting in this frame.
      EXPECT_FALSE(Manager()->IsRunning());
      QZTweenTransform::QZMoveLocal(transform, {1, 2, 0}, kEighth, QZTweenEaseType::LinearNone);
      secondStarted = engine::Time::frameCount();
    });
  });
  StepTo(9);
  EXPECT_EQ(secondStarted, 9);
  // Started in frame 9 and already one step on: 2 / 8 = 0.25. Seven more steps end it in frame 16.
  EXPECT_FLOAT_EQ(transform->LocalPosition().y, 0.25f);
  StepTo(16);
  EXPECT_EQ(transform->LocalPosition(), Vector3(1, 2, 0));
}

// One row per ease. The scale runs from 0 to 1, so its value can be read directly as the eased
// progress.
struct EndCase {
  const char* name;
  QZTweenEaseType ease;
  float atEnd;         // the scale at the end, from 0 towards 1
  bool passesAboveOne;
};

TEST_F(QZTweenTransformTest, EndValuesFollowTheEaseUnclamped) {
  const EndCase cases[] = {
      {"BackOut overshoots and ends exactly", QZTweenEaseType::BackOut, 1.0f, true},
      {"ElasticOut overshoots and ends exactly", QZTweenEaseType::ElasticOut, 1.0f, true},
      {"ExpoIn stops short", QZTweenEaseType::ExpoIn, 0.999f, false},
      {"an unknown ease stays at the start", static_cast<QZTweenEaseType>(99), 0.0f, false},
  };
  host.StepFrames(1);
  for (const EndCase& c : cases) {
    engine::SceneObject* target = engine::SceneObject::Create(c.name);
    target->GetTransform()->SetLocalScale(Vector3::Zero());
    bool done = false;
    // No duration is given here; the 64 frames counted below show that the default is one second.
    QZTweenTransform::QZScale(target->GetTransform(), Vector3::One(), c.ease, [&done] { done = true; });
    float highest = 0.0f;
    int frames = 0;
    // The limit turns a callback that never comes into a failed check instead of an endless loop.
    // Because done is tested first, the frame counter isn't raised again once the callback has
    // run.
    while (!done && frames++ < 200) {
      host.StepFrames(1);
      highest = std::max(highest, target->GetTransform()->LocalScale().x);
    }
    EXPECT_TRUE(done) << c.name;
    // The first step ran at once, 63 frames finish the second, the 64th calls back.
    EXPECT_EQ(frames, 64) << c.name;
    EXPECT_FLOAT_EQ(target->GetTransform()->LocalScale().x, c.atEnd) << c.name;
    EXPECT_EQ(highest > 1.0f, c.passesAboveOne) << c.name;
  }
}

TEST_F(QZTweenTransformTest, ZeroOrNegativeDurationsEndInOneStep) {
  for (float duration : {0.0f, -1.0f}) {
    transform->SetLocalPosition(Vector3::Zero());
    int calls = 0;
    QZTweenTransform::QZMoveLocal(transform, {5, 0, 0}, duration, QZTweenEaseType::QuadIn, [&calls] { ++calls; });
    // Read without stepping the host: the end value is already written when the call returns. The
    // callback still keeps its distance of one frame, so it can't run inside the call that queued
    // it.
    EXPECT_FLOAT_EQ(transform->LocalPosition().x, 5.0f) << duration;
    EXPECT_EQ(calls, 0) << duration;
    host.StepFrames(1);
    EXPECT_EQ(calls, 1) << duration;
    EXPECT_FALSE(Manager()->IsRunning()) << duration;
  }
}

TEST_F(QZTweenTransformTest, StopCurrentKeepsTheValueDropsTheCallbackAndStartsTheNext) {
  int firstCalls = 0;
  int secondCalls = 0;
  host.StepFrames(1);
  QZTweenTransform::QZMoveLocal(transform, {1, 0, 0}, kEighth, QZTweenEaseType::LinearNone, [&] { ++firstCalls; });
  QZTweenTransform::QZMoveLocal(transform, {1, 1, 0}, kEighth, QZTweenEaseType::LinearNone, [&] { ++secondCalls; });
  host.StepFrames(3);
  // One step in the call and three from the host make four of eight, so the move is half way.
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 0.5f);

  QZTweenTransform::StopCurrent(transform);
  // The second motion took its first step at once, from where the first one stopped.
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 0.5f + 0.125f * 0.5f);
  EXPECT_FLOAT_EQ(transform->LocalPosition().y, 0.125f);
  // The stopped motion is off the stack and its component no longer counts; what remains is the
  // second motion, now running.
  EXPECT_EQ(Manager()->TweenMotionStack().size(), 1u);
  EXPECT_EQ(MotionCount(), 1u);

  host.StepFrames(20);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(transform->LocalPosition(), Vector3(1, 1, 0));
}

// The first of three moves is stopped after one step in the call and two from the host, at 3 / 8 =
// 0.375. The queue would have needed 24 frames for its values, so the 40 frames stepped afterwards
// would reveal a motion or callback that had survived.
TEST_F(QZTweenTransformTest, StopAllLeavesTheObjectWhereItIsAndDropsEveryCallback) {
  int calls = 0;
  host.StepFrames(1);
  for (float x : {1.0f, 2.0f, 3.0f}) {
    QZTweenTransform::QZMoveLocal(transform, {x, 0, 0}, kEighth, QZTweenEaseType::LinearNone, [&calls] { ++calls; });
  }
  host.StepFrames(2);
  QZTweenTransform::StopAll(transform);
  const Vector3 stoppedAt = transform->LocalPosition();
  EXPECT_FLOAT_EQ(stoppedAt.x, 0.375f);
  EXPECT_FALSE(Manager()->IsRunning());
  EXPECT_TRUE(Manager()->TweenMotionStack().empty());
  host.StepFrames(40);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(transform->LocalPosition(), stoppedAt);
  EXPECT_EQ(object->GetComponents<QZTweenMotion>().size(), 0u);

  // A new motion starts at once afterwards.
  QZTweenTransform::QZMoveLocal(transform, {0, 0, 0}, kEighth, QZTweenEaseType::LinearNone);
  EXPECT_TRUE(Manager()->IsRunning());
}

TEST_F(QZTweenTransformTest, StopAllWithCallbacksCallsOnlyTheRunningMotions) {
  std::vector<int> calls;
  host.StepFrames(1);
  for (int i : {1, 2, 3}) {
    QZTweenTransform::QZMoveLocal(transform, {float(i), 0, 0}, kEighth, QZTweenEaseType::LinearNone,
                                  [&calls, i] { calls.push_back(i); });
  }
  host.StepFrames(2);
  Manager()->StopAll(true);
  host.StepFrames(40);
  // Passing true delivers the callback of the motion that was under way. Motions 2 and 3 never
  // started, so theirs are dropped.
  EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(QZTweenTransformTest, StoppingAnObjectWithoutMotionsChangesNothing) {
  QZTweenTransform::StopCurrent(transform);
  QZTweenTransform::StopAll(transform);
  // Stopping must not create a manager as a side effect. The second half repeats the stops on a
  // manager that exists but has finished its queue.
  EXPECT_EQ(Manager(), nullptr);

  QZTweenTransform::QZMoveLocal(transform, {1, 0, 0}, kEighth, QZTweenEaseType::LinearNone);
  host.StepFrames(20);
  Manager()->StopCurrent(true);
  Manager()->StopAll(true);
  EXPECT_FALSE(Manager()->IsRunning());
  EXPECT_EQ(transform->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(QZTweenTransformTest, RotationTurnsThroughRawEulerAnglesTheLongWay) {
  transform->SetLocalEulerAngles({0, 350, 0});
  host.StepFrames(1);
  QZTweenTransform::QZRotate(transform, {0, 10, 0}, 1.0f, QZTweenEaseType::LinearNone);
  // Half way: 350 + (10 - 350) / 2 = 180, not 0 as the short way would give.
  host.StepFrames(31);
  EXPECT_LT(engine::Quaternion::Angle(transform->LocalRotation(), engine::Quaternion::Euler(0, 180, 0)), 0.01f);
  host.StepFrames(16);
  EXPECT_LT(engine::Quaternion::Angle(transform->LocalRotation(), engine::Quaternion::Euler(0, 95, 0)), 0.01f);
  host.StepFrames(20);
  EXPECT_NEAR(transform->LocalEulerAngles().y, 10.0f, 1e-3);
}

TEST_F(QZTweenTransformTest, MoveDrivesTheWorldPositionUnderAParent) {
  engine::SceneObject* parent = engine::SceneObject::Create("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  transform->SetParent(parent->GetTransform(), false);
  QZTweenTransform::QZMove(transform, {12, 4, 0}, kEighth, QZTweenEaseType::LinearNone);
  host.StepFrames(10);
  // The target is a world position; under a parent at x = 10 it corresponds to a local x of 12 -
  // 10 = 2.
  EXPECT_EQ(transform->Position(), Vector3(12, 4, 0));
  EXPECT_EQ(transform->LocalPosition(), Vector3(2, 4, 0));
}

TEST_F(QZTweenTransformTest, HorizontalShakeStaysInBoundsAndEndsExactlyAtRest) {
  // A resting place away from zero shows that the shake is added to the position it found. The
  // three numbers are exact in binary, which allows the comparisons at the end to be exact too.
  const Vector3 rest{3.5f, -2.25f, 7.0f};
  transform->SetLocalPosition(rest);
  bool done = false;
  host.StepFrames(1);
  QZTweenTransform::QZShake(transform, QZTweenTransform::Axis::Horizontal, 1.0f, 10.0f, [&done] { done = true; });
  float largest = 0.0f;
  // The call already took the first step, so each pass checks the position before stepping on and
  // pass 1 sees progress 1/64. Pass 64 sees the last value, and the step that closes it brings the
  // callback.
  for (int frame = 1; frame <= 64; ++frame) {
    const Vector3 p = transform->LocalPosition();
    EXPECT_EQ(p.y, rest.y);
    EXPECT_EQ(p.z, rest.z);
    const float offset = std::abs(p.x - rest.x);
    EXPECT_LE(offset, 10.0f);
    largest = std::max(largest, offset);
    // The damper holds the offset within 10 * p * (4 - 4p) over the last quarter.
    const float progress = frame / 64.0f;
    if (progress > 0.75f) {
      // At progress 0.875 the limit is 10 * 0.875 * 0.5 = 4.375, and at 1 it is 0, so the object
      // is back at rest before the callback. The small addition allows for float rounding.
      EXPECT_LE(offset, 10.0f * progress * (4.0f - 4.0f * progress) + 1e-4f) << frame;
    }
    host.StepFrames(1);
  }
  // Without this, an object that never moved would pass the bounds above.
  EXPECT_GT(largest, 1.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(transform->LocalPosition().x, rest.x);
  EXPECT_EQ(transform->LocalPosition().y, rest.y);
  EXPECT_EQ(transform->LocalPosition().z, rest.z);
}

TEST_F(QZTweenTransformTest, AStoppedShakeStaysWhereItWas) {
  host.StepFrames(1);
  QZTweenTransform::QZShake(transform, QZTweenTransform::Axis::Vertical, 1.0f, 10.0f);
  host.StepFrames(20);
  // Taken after 21 of 64 steps. A stopped shake doesn't return to its resting place, unlike one
  // that runs to its end, so a caller who wants the old position back has to set it.
  const Vector3 at = transform->LocalPosition();
  EXPECT_NE(at.y, 0.0f);
  QZTweenTransform::StopAll(transform);
  host.StepFrames(60);
  EXPECT_EQ(transform->LocalPosition(), at);
  EXPECT_EQ(transform->LocalPosition().x, 0.0f);
}

TEST_F(QZTweenTransformTest, DestroyingTheObjectEndsItsQueueSilently) {
  test::LogCapture log;
  int calls = 0;
  // Destroyed in the Update of the frame in which the first callback was due.
  AtFrame(1, [&] {
    QZTweenTransform::QZMoveLocal(transform, {1, 0, 0}, kEighth, QZTweenEaseType::LinearNone, [&calls] { ++calls; });
    QZTweenTransform::QZScale(transform, {2, 2, 2}, kEighth, QZTweenEaseType::LinearNone, [&calls] { ++calls; });
  });
  // The move wrote its final value in frame 8, so its callback and the start of the scale both
  // fall in frame 9. Destroying the object in that frame's Update must suppress both.
  AtFrame(9, [this] { engine::Object::Destroy(object); });
  engine::Ref<engine::SceneObject> tweened(object);
  host.StepFrames(40);
  EXPECT_FALSE(tweened);
  EXPECT_EQ(calls, 0);
  // The streamed text is evaluated only when the check fails, so front() isn't called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(QZTweenTransformTest, DestroyingTheObjectMidMotionEndsItToo) {
  test::LogCapture log;
  int calls = 0;
  host.StepFrames(1);
  QZTweenTransform::QZShake(transform, QZTweenTransform::Axis::Horizontal, 1.0f, 5.0f, [&calls] { ++calls; });
  host.StepFrames(10);
  engine::Object::Destroy(object);
  // Longer than the 64 frames of the whole shake, so a callback that outlived its object would
  // show up here.
  host.StepFrames(80);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Lines().empty());
}

// UI rectangles.
class QZTweenRectTransformTest : public QZTweenTransformTest {
 protected:
  // A separate object from the inherited one. Manager() and MotionCount() still look at the
  // inherited object and tell nothing about this panel.
  engine::RectTransform* rect = engine::SceneObject::Create("Panel")->UseTransform<engine::RectTransform>();
};

TEST_F(QZTweenRectTransformTest, ScaleChangesWidthAndHeightNotTheScale) {
  rect->SetSizeDelta({100, 50});
  QZTweenTransform::QZScale(rect, Vector2{200, 100}, kEighth, QZTweenEaseType::LinearNone);
  host.StepFrames(10);
  EXPECT_EQ(rect->SizeDelta(), Vector2(200, 100));
  // The rectangle overload writes width and height, so the scale must stay at one, or the panel
  // would grow twice.
  EXPECT_EQ(rect->LocalScale(), Vector3::One());
}

TEST_F(QZTweenRectTransformTest, LocalMoveDrivesTheAnchoredPosition) {
  rect->SetAnchoredPosition({10, 20});
  host.StepFrames(1);
  QZTweenTransform::QZMoveLocal(rect, Vector2{50, -20}, 0.25f, QZTweenEaseType::LinearNone);
  // A quarter of a second is 16 frames, and the step in the call plus these seven make 8, half
  // way: 10 + 40 / 2 = 30 and 20 - 40 / 2 = 0.
  host.StepFrames(7);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 0));
  host.StepFrames(10);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(50, -20));
}

TEST_F(QZTweenRectTransformTest, ShakeMovesTheAnchoredPositionAndComesBack) {
  rect->SetAnchoredPosition({40, 60});
  bool done = false;
  host.StepFrames(1);
  QZTweenTransform::QZShake(rect, QZTweenTransform::Axis::Vertical, 0.5f, QZTweenEaseType::LinearNone, 8.0f,
                            [&done] { done = true; });
  bool moved = false;
  // Half a second is 32 frames, the first of them taken in the call, so the loop runs through the
  // end of the shake.
  for (int i = 0; i < 32; ++i) {
    host.StepFrames(1);
    EXPECT_EQ(rect->AnchoredPosition().x, 40.0f);
    EXPECT_LE(std::abs(rect->AnchoredPosition().y - 60.0f), 8.0f);
    moved = moved || rect->AnchoredPosition().y != 60.0f;
  }
  EXPECT_TRUE(moved);
  host.StepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(40, 60));
}

TEST_F(QZTweenRectTransformTest, RotateOnARectangleTurnsItsLocalAngles) {
  QZTweenTransform::QZRotate(rect, Vector3{0, 0, 90}, kEighth, QZTweenEaseType::LinearNone);
  // Eight frames of motion and one for the callback fit into ten.
  host.StepFrames(10);
  EXPECT_NEAR(rect->LocalEulerAngles().z, 90.0f, 1e-3);
}

}  // namespace
