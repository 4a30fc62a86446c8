/*
 * Exercises coroutines and delayed calls that belong to a component, stepping a headless world by
 * hand and reading the frame numbers left in a log. A routine runs inside StartRoutine up to its
 * first co_await, and after that StepFrames resumes it when its wait is over. The component's
 * object bounds its life: deactivating or destroying the object ends its routines. Calls made by
 * name go through the method table filled in Reflect and follow the same frame clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Runner : public Component {
  ENGINE_TYPE(Runner, Component)
 public:
  std::vector<std::string> log;

  // Logs before each wait, so Frames(2) writes frame0 inside StartRoutine, frame1 after one step,
  // and done2 when the loop ends on the second.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      log.push_back("frame" + std::to_string(Time::frameCount()));
      co_await NextFrame();
    }
    log.push_back("done" + std::to_string(Time::frameCount()));
  }
  Routine Wait(double s) {
    co_await Seconds(s);
    log.push_back("waited@" + std::to_string(Time::frameCount()));
  }
  Routine Real(double s) {
    co_await RealSeconds(s);
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Routine Child() {
    log.push_back("child-start");
    co_await NextFrame();
    log.push_back("child-end");
  }
  Routine Parent() {
    log.push_back("parent-start");
    co_await Child();
    log.push_back("parent-end");
  }
  Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
  Routine EndOfFrameWait() {
    co_await EndOfFrame();
    log.push_back("eof" + std::to_string(Time::frameCount()));
  }
  Routine UntilFlag(bool* flag) {
    co_await Until([flag] { return *flag; });
    log.push_back("flag@" + std::to_string(Time::frameCount()));
  }
  Routine Forever() {
    // Has no end of its own, so a test that starts it must stop it through the handle, the object
    // or the world.
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
  void Ping() { log.push_back("ping@" + std::to_string(Time::frameCount())); }
  // Registers Ping under its name, which is what lets Invoke find it from a string.
  static void Reflect(Fields<Runner>& f) { f.Method("Ping", &Runner::Ping); }
};

struct RoutineTest : ::testing::Test {
  HeadlessHost host{{}, 10.0};  // 0.1 s frames
  // Members initialise in declaration order, so the host's world exists before this object is
  // created.
  Runner* r = SceneObject::Create("r")->AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
  r->StartRoutine(r->Frames(2));
  EXPECT_EQ(r->log, (std::vector<std::string>{"frame0"}));
  host.StepFrames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"frame0", "frame1", "done2"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsUnscaled) {
  Time::SetTimeScale(0.5f);
  r->StartRoutine(r->Wait(0.5));  // 0.5 scaled s = 10 frames at half speed
  r->StartRoutine(r->Real(0.5));  // 5 frames
  host.StepFrames(12);
  // Each 0.1 s frame adds 0.05 s of scaled time, so the scaled wait ends at frame 10 and the
  // unscaled one at frame 5, although it was started second.
  EXPECT_EQ(r->log, (std::vector<std::string>{"real@5", "waited@10"}));
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
  r->StartRoutine(r->Parent());
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start"}));
  host.StepFrames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StopsWithItsObjectOnDeactivationAndByHandle) {
  auto a = r->StartRoutine(r->Forever());
  host.StepFrames(1);
  r->StopRoutine(a);
  host.StepFrames(2);
  // One tick came from StartRoutine and one from the single frame before the stop; the two later
  // frames add none.
  EXPECT_EQ(r->log.size(), 2u);

  r->log.clear();
  r->StartRoutine(r->Forever());
  r->GetSceneObject()->SetActive(false);
  r->GetSceneObject()->SetActive(true);
  host.StepFrames(2);
  EXPECT_EQ(r->log.size(), 1u);  // deactivation stopped it for good

  r->log.clear();
  r->StartRoutine(r->Forever());
  Object::Destroy(r->GetSceneObject());
  host.StepFrames(2);
  EXPECT_EQ(host.GetWorld().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  r->GetSceneObject()->SetActive(false);
  test::LogCapture log;
  EXPECT_FALSE(r->StartRoutine(r->Forever()));
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  test::LogCapture log;
  r->StartRoutine(r->Thrower());
  // The throw comes after a NextFrame, so it happens inside StepFrames; the scheduler must log it
  // and drop the routine rather than let it escape.
  host.StepFrames(2);
  EXPECT_TRUE(log.Contains("routine failed"));
  EXPECT_EQ(host.GetWorld().Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameAndUntilAndAsyncOperation) {
  bool flag = false;
  host.StepFrames(1);
  r->StartRoutine(r->EndOfFrameWait());  // started between frames: resumes at the end of the next one
  r->StartRoutine(r->UntilFlag(&flag));
  host.StepFrames(2);
  // Set after frame 3 has finished, so the condition is first seen true in frame 4.
  flag = true;
  host.StepFrames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"eof2", "flag@4"}));

  host.GetWorld().Scenes().RegisterScene("S", [](Scene) {});
  auto op = host.GetWorld().Scenes().LoadSceneAsync("S", LoadSceneMode::Additive);
  bool loaded = false;
  struct Local {
    // Parameters are copied into the coroutine's frame, so the shared_ptr keeps the operation
    // alive across the wait, while the flag is a plain pointer whose target must outlive the
    // routine.
    static Routine AwaitOp(std::shared_ptr<AsyncOperation> op, bool* loaded) {
      co_await WaitFor(op);
      *loaded = true;
    }
  };
  r->StartRoutine(Local::AwaitOp(op, &loaded));
  host.StepFrames(1);
  EXPECT_TRUE(op->IsDone());
  host.StepFrames(1);
  EXPECT_TRUE(loaded);
}

TEST_F(RoutineTest, DelayedCallsByNameFireOnTimeAndCancel) {
  r->Invoke("Ping", 0.25f);
  r->InvokeRepeating("Ping", 0.5f, 0.5f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  host.StepFrames(6);  // t = 0.6
  // A call fires in the first frame at or past its due time: 0.25 s lands on frame 3 (0.3 s) and
  // 0.5 s on frame 5. The repeat due at 1.0 s is cancelled before it comes.
  EXPECT_EQ(r->log, (std::vector<std::string>{"ping@3", "ping@5"}));
  r->CancelInvoke("Ping");
  host.StepFrames(10);
  EXPECT_EQ(r->log.size(), 2u);
  EXPECT_FALSE(r->IsInvoking("Ping"));

  r->Invoke("Ping", 0.1f);
  Object::Destroy(r->GetSceneObject());
  host.StepFrames(3);  // the call died with its object
}

TEST_F(RoutineTest, InvokingAMissingMethodWarns) {
  test::LogCapture log;
  r->Invoke("Nope", 0);
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("Runner.Nope"));
}

}  // namespace
