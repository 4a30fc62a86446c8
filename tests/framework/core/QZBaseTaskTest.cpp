/*
 * Drives coroutine tasks through a headless host and checks in which frame each step and the
 * Finished event happen. Steps and FinishLog write down frame numbers, so a whole run can be
 * compared with exact values. A task started between two StepFrames calls first advances in the
 * next stepped frame, which is why the expected numbers begin one after the frames already run.
 * Pausing, stopping and flag changes are done between such calls, where no routine is in the
 * middle of a step.
 */
#include "framework/core/QZBaseTask.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using QZ::Base::QZBaseTask;
using QZ::Base::QZBaseTaskManager;
using QZ::Base::TaskRoutine;

namespace {

// Records the frame of each step; yields `steps` times, then ends.
TaskRoutine Steps(std::vector<int64_t>* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(engine::Time::frameCount());
    co_yield nullptr;
  }
  // Reached in the resumption after the last yield, so n yields leave n + 1 entries: two steps
  // record frames 1, 2 and 3, and zero steps still record one frame.
  frames->push_back(engine::Time::frameCount());
}

// Records the frame of every Finished, with its manual flag.
struct FinishLog {
  std::vector<std::pair<int64_t, bool>> entries;
  void Watch(QZBaseTask& task) {
    // The callback keeps a pointer to this log, so the log has to stay alive and in place for as
    // long as the task can still finish.
    task.Finished().Add([this](bool manual) { entries.emplace_back(engine::Time::frameCount(), manual); });
  }
};

class QZBaseTaskTest : public ::testing::Test {
 protected:
  // A new host for each test restarts the frame count, so the first stepped frame is 1. It must
  // exist before a test body creates a task.
  engine::HeadlessHost host;
  std::vector<int64_t> frames;
  FinishLog finished;
};

TEST_F(QZBaseTaskTest, RunsOneStepPerFrameFromTheFrameAfterStartAndFinishesOnce) {
  QZBaseTask task(Steps(&frames, 2));
  finished.Watch(task);
  EXPECT_TRUE(task.Running());
  EXPECT_TRUE(frames.empty());

  // Three frames are enough for the routine; the two extra ones would expose a second Finished or
  // a further step.
  host.StepFrames(5);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(finished.entries, (std::vector<std::pair<int64_t, bool>>{{3, false}}));
  EXPECT_FALSE(task.Running());

  // The runner is one hidden object that outlives scene loads.
  auto* runner = engine::ObjectFinder::Find("QZBaseTaskManager");
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->GetComponent<QZBaseTaskManager>(), QZBaseTaskManager::Instance());
}

TEST_F(QZBaseTaskTest, ARoutineThatEndsAtOnceFinishesOneFrameAfterStart) {
  // Moves the start away from frame 0: a task started after frame 3 is first resumed in frame 4
  // and, having nothing to yield, ends there as well.
  host.StepFrames(3);
  QZBaseTask task(Steps(&frames, 0));
  finished.Watch(task);
  host.StepFrames(3);
  EXPECT_EQ(frames, (std::vector<int64_t>{4}));
  EXPECT_EQ(finished.entries, (std::vector<std::pair<int64_t, bool>>{{4, false}}));
}

TEST_F(QZBaseTaskTest, APausedTaskDoesNotAdvanceAndContinuesWhereItWas) {
  QZBaseTask task(Steps(&frames, 5));
  finished.Watch(task);
  host.StepFrames(2);
  task.Pause();
  EXPECT_TRUE(task.Paused());
  // Frames 3 to 6 pass while paused. After Unpause the remaining three yields fall in frames 7, 8
  // and 9, and the routine ends in frame 10.
  host.StepFrames(4);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
  EXPECT_TRUE(task.Running());

  task.Unpause();
  host.StepFrames(10);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 7, 8, 9, 10}));
  EXPECT_EQ(finished.entries, (std::vector<std::pair<int64_t, bool>>{{10, false}}));
}

TEST(QZBaseTaskStop, EndsTheTaskAtItsNextResumptionAndReportsManual) {
  struct Case {
    const char* name;
    int stopAfterFrames;
    bool pauseFirst;
    std::vector<int64_t> steps;
    int64_t finishFrame;
  };
  // The finish frame is one more than the frames already run: stopping after 2 gives 3. A stop
  // before the first frame leaves the routine unentered, so no step is recorded, and a paused task
  // ends without being unpaused.
  const std::vector<Case> cases = {
      {"before its first frame", 0, false, {}, 1},
      {"while running", 2, false, {1, 2}, 3},
      {"while paused", 2, true, {1, 2}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::HeadlessHost local;
    std::vector<int64_t> steps;
    FinishLog log;
    QZBaseTask task(Steps(&steps, 5));
    log.Watch(task);
    local.StepFrames(c.stopAfterFrames);
    if (c.pauseFirst) task.Pause();
    task.Stop();
    // Running turns false at once, while Finished waits for the next frame. Code that needs the
    // end of the task has to rely on the event.
    EXPECT_FALSE(task.Running());
    local.StepFrames(5);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(log.entries, (std::vector<std::pair<int64_t, bool>>{{c.finishFrame, true}}));
  }
}

TEST_F(QZBaseTaskTest, ATaskWithoutAutoStartWaitsForStartAndStartsOnce) {
  QZBaseTask task(Steps(&frames, 3), false);
  finished.Watch(task);
  host.StepFrames(2);
  EXPECT_FALSE(task.Running());
  EXPECT_TRUE(frames.empty());

  task.Start();
  // Neither a repeated Start nor one through a copied handle may launch the routine again, because
  // copies refer to the same task. A second run would add entries to frames or a second Finished.
  task.Start();
  QZBaseTask copy = task;
  copy.Start();
  host.StepFrames(6);
  EXPECT_EQ(frames, (std::vector<int64_t>{3, 4, 5, 6}));
  EXPECT_EQ(finished.entries.size(), 1u);
}

TEST(QZBaseTaskYield, WaitsAndRoutinesAreWaitedFor) {
  std::vector<std::string> log;
  bool ready = false;
  // A coroutine lambda reads its captures from the closure object, not from its own frame. Both
  // closures are therefore named locals that outlive the host's frames; a temporary lambda called
  // in place would leave dangling captures.
  auto child = [&]() -> engine::Routine {
    log.push_back("child@" + std::to_string(engine::Time::frameCount()));
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    log.push_back("child done@" + std::to_string(engine::Time::frameCount()));
  };
  auto routine = [&]() -> TaskRoutine {
    co_yield engine::Seconds(0.5);
    log.push_back("half second@" + std::to_string(engine::Time::frameCount()));
    co_yield child();
    co_yield engine::Until([&] { return ready; });
    log.push_back("ready@" + std::to_string(engine::Time::frameCount()));
  };
  engine::HeadlessHost quarterHost({}, 4.0);  // frames of 0.25 s
  QZBaseTask task(routine());
  quarterHost.StepFrames(6);
  // Set between frames 6 and 7, so the Until condition first holds in frame 7. The child began in
  // frame 3 and waited two frames, which puts its end in frame 5.
  ready = true;
  quarterHost.StepFrames(2);
  // Started before frame 1 (t 0.25); the half second wait starts in frame 1 and ends in frame 3.
  EXPECT_EQ(log, (std::vector<std::string>{"half second@3", "child@3", "child done@5", "ready@7"}));
  EXPECT_FALSE(task.Running());
}

TEST_F(QZBaseTaskTest, FinishedReachesSubscribersAfterEveryHandleIsGone) {
  {
    // The only handle goes out of scope before the first frame, so from then on the task must be
    // kept alive by something other than its handles.
    QZBaseTask task(Steps(&frames, 2));
    finished.Watch(task);
  }
  host.StepFrames(4);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(finished.entries, (std::vector<std::pair<int64_t, bool>>{{3, false}}));
}

TEST_F(QZBaseTaskTest, AFailingRoutineIsLoggedAndEnds) {
  auto failing = [&]() -> TaskRoutine {
    co_yield nullptr;
    // Thrown on the second resumption, hence the finish in frame 2. The manual flag is false, just
    // as for a normal end, so a subscriber can't tell a failure from success by it.
    throw std::runtime_error("cache file unreadable");
  };
  test::LogCapture log;
  QZBaseTask task(failing());
  finished.Watch(task);
  host.StepFrames(4);
  EXPECT_TRUE(log.Contains("cache file unreadable"));
  EXPECT_EQ(finished.entries, (std::vector<std::pair<int64_t, bool>>{{2, false}}));
}

TEST_F(QZBaseTaskTest, TasksKeepRunningAcrossSceneLoads) {
  host.GetWorld().Scenes().RegisterScene("Next", [](engine::Scene) { engine::SceneObject::Create("Thing"); });
  QZBaseTask task(Steps(&frames, 6));
  host.StepFrames(2);
  host.GetWorld().Scenes().LoadScene("Next");
  // Six yields need seven resumptions: two before the load and five after it, which leaves one
  // spare frame.
  host.StepFrames(6);
  EXPECT_EQ(frames.size(), 7u);
  EXPECT_NE(engine::ObjectFinder::Find("QZBaseTaskManager"), nullptr);
}

class Waiter : public engine::Component {
  ENGINE_TYPE(Waiter, engine::Component)
 public:
  std::optional<int64_t> resumedOn;
  // The state is taken by value so that the coroutine frame shares ownership while it is
  // suspended; a reference parameter could outlive what it refers to.
  engine::Routine Wait(std::shared_ptr<QZBaseTaskManager::QZBaseTaskState> state) {
    co_await state->StartAndWait();
    resumedOn = engine::Time::frameCount();
  }
};

TEST_F(QZBaseTaskTest, StartAndWaitResumesTheCallerAfterTheTaskEnded) {
  auto state = QZBaseTaskManager::CreateTask(Steps(&frames, 2));
  // Starts as true so that the later check for false also proves that the callback ran.
  bool manual = true;
  state->Finished().Add([&](bool m) { manual = m; });
  auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Wait(state));
  EXPECT_TRUE(state->Running());
  host.StepFrames(6);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_FALSE(manual);
  ASSERT_TRUE(waiter->resumedOn.has_value());
  // The caller looks at the task before the runner ends it in frame 3, so it goes on in frame 4.
  EXPECT_EQ(*waiter->resumedOn, 4);
}

}  // namespace
