/*
 * Drives actions by hand through their start, update, end, interrupt and reset steps, singly and
 * as children of a sequence or a composite, and checks that a stop watch ignores the time scale.
 * Counting actions write each hook call to one journal owned by the fixture, so the order of calls
 * across several objects can be compared as a single list. Tests usually call Init, then
 * StartAction, then CustomUpdate once for each simulated update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/testing/HeadlessHost.h"
#include "toolkit/utilities/CompositeAction.h"
#include "toolkit/utilities/SequenceAction.h"
#include "toolkit/utilities/StopWatch.h"
#include "support/LogCapture.h"

using namespace QZCommon;

namespace {

// Ends after a given number of updates and records its life in a shared journal.
class CountingAction : public TAction {
 public:
  CountingAction(std::string name, int updatesToEnd, std::vector<std::string>& journal)
      : name_(std::move(name)), updatesToEnd_(updatesToEnd), journal_(journal) {}
  void CustomUpdate() override {
    journal_.push_back(name_ + " update");
    // The update entry is already written, so it precedes the end entry. With a limit of 2 the
    // first update compares 1 with 2 and goes on, and the second ends the action; a limit of 0 or
    // 1 ends it on the first.
    if (++updates_ >= updatesToEnd_) ActionEnd();
  }
  int updates_ = 0;

 protected:
  void StartActionImplementation() override { journal_.push_back(name_ + " start"); }
  void ActionEndImplementation() override { journal_.push_back(name_ + " end"); }
  void InterruptActionImplementation() override { journal_.push_back(name_ + " interrupt"); }
  // Without this, an action with a limit of 2 would end on the first update of its next run, as
  // the old count would carry over.
  void ResetImplementation() override { updates_ = 0; }

 private:
  std::string name_;
  int updatesToEnd_;
  std::vector<std::string>& journal_;
};

class Actions : public ::testing::Test {
 protected:
  // Puts each action on a scene object of its own, so a parent and its children are linked only
  // through AddAction.
  template <class T, class... Args>
  T* Make(Args&&... args) {
    return engine::SceneObject::Create("action")->AddComponent<T>(std::forward<Args>(args)...);
  }
  engine::HeadlessHost host;
  std::vector<std::string> journal;
};

TEST_F(Actions, SequenceStartsTheNextChildInTheUpdateTheCurrentEndsAndEndsWithTheLast) {
  auto* sequence = Make<SequenceAction>();
  auto* a = Make<CountingAction>("A", 1, journal);
  auto* b = Make<CountingAction>("B", 2, journal);
  sequence->AddAction(a);
  sequence->AddAction(b);
  int ends = 0;
  sequence->actionEndEvent.Add([&] { ++ends; });
  sequence->Init();
  sequence->StartAction();
  EXPECT_EQ(journal, (std::vector<std::string>{"A start"}));
  sequence->CustomUpdate();
  EXPECT_EQ(journal, (std::vector<std::string>{"A start", "A update", "A end", "B start"}));
  // B was started but not updated in the previous call, so this is the first of its two updates.
  sequence->CustomUpdate();
  EXPECT_FALSE(sequence->IsActionEnd());
  sequence->CustomUpdate();
  EXPECT_TRUE(sequence->IsActionEnd());
  EXPECT_FALSE(sequence->IsActionRunning());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(journal.back(), "B end");
  // Done: further updates touch nothing.
  const size_t length = journal.size();
  sequence->CustomUpdate();
  EXPECT_EQ(journal.size(), length);
}

TEST_F(Actions, CompositeEndsOneUpdateAfterItsLastChild) {
  auto* composite = Make<CompositeAction>();
  auto* a = Make<CountingAction>("A", 1, journal);
  auto* b = Make<CountingAction>("B", 1, journal);
  composite->AddAction(a);
  composite->AddAction(b);
  composite->Init();
  composite->StartAction();
  EXPECT_EQ(journal, (std::vector<std::string>{"A start", "B start"}));
  // Both children end during this update, but the composite sees that only on the next one, unlike
  // a sequence, which ends together with its last child.
  composite->CustomUpdate();
  EXPECT_TRUE(a->IsActionEnd());
  EXPECT_TRUE(b->IsActionEnd());
  EXPECT_FALSE(composite->IsActionEnd());
  composite->CustomUpdate();
  EXPECT_TRUE(composite->IsActionEnd());
}

TEST_F(Actions, EmptyCompositeEndsAtOnceAndEmptySequenceNever) {
  auto* composite = Make<CompositeAction>();
  auto* sequence = Make<SequenceAction>();
  // The casts give the braced list one element type, which the loop needs to deduce it.
  for (TAction* action : {static_cast<TAction*>(composite), static_cast<TAction*>(sequence)}) {
    action->Init();
    action->StartAction();
  }
  composite->CustomUpdate();
  EXPECT_TRUE(composite->IsActionEnd());
  // Five updates stand in for "never": with no child to finish, the sequence stays running.
  for (int i = 0; i < 5; ++i) sequence->CustomUpdate();
  EXPECT_FALSE(sequence->IsActionEnd());
  EXPECT_TRUE(sequence->IsActionRunning());
}

TEST_F(Actions, LifeCycleFlagsWarningInterruptAndReset) {
  auto* action = Make<CountingAction>("A", 1, journal);
  int starts = 0;
  action->actionStartEvent.Add([&] { ++starts; });
  {
    test::LogCapture log;
    // Init is left out on purpose. Each start then logs the warning but still goes ahead, so two
    // starts give two warnings and two start events.
    action->StartAction();
    action->StartAction();
    EXPECT_EQ(log.CountContaining("Are you sure you started the action before to initialize it on purpose ?"), 2);
  }
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(action->IsActionRunning());
  // An interrupt runs the interrupt hook first and then the normal end hook, so cleanup placed in
  // the end hook runs in both cases.
  action->InterruptAction();
  EXPECT_EQ(journal, (std::vector<std::string>{"A start", "A start", "A interrupt", "A end"}));
  EXPECT_TRUE(action->IsActionEnd());
  EXPECT_FALSE(action->IsActionRunning());
  // Starting again without a reset leaves the end flag set.
  action->StartAction();
  EXPECT_TRUE(action->IsActionEnd());
  EXPECT_TRUE(action->IsActionRunning());
  // Reset clears the end flag only; the running flag set by the last start stays on.
  action->Reset();
  EXPECT_FALSE(action->IsActionEnd());
  EXPECT_TRUE(action->IsActionRunning());
  {
    test::LogCapture log;
    action->Init();
    action->StartAction();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  }
}

TEST_F(Actions, SequenceResetRunsItAgain) {
  auto* sequence = Make<SequenceAction>();
  sequence->AddAction(Make<CountingAction>("A", 1, journal));
  sequence->Init();
  sequence->StartAction();
  sequence->CustomUpdate();
  ASSERT_TRUE(sequence->IsActionEnd());
  sequence->Reset();
  // An index of -1 means no child is current, and the next start moves on to the first one.
  EXPECT_EQ(sequence->currentExcuteIndex, -1);
  journal.clear();
  sequence->StartAction();
  sequence->CustomUpdate();
  EXPECT_EQ(journal, (std::vector<std::string>{"A start", "A update", "A end"}));
  EXPECT_TRUE(sequence->IsActionEnd());
}

TEST(StopWatch, RunsOnRealTimeWhateverTheTimeScale) {
  engine::HeadlessHost host(engine::WorldConfig{}, 50.0);
  StopWatch watch;
  engine::Time::SetTimeScale(0.0f);
  // The host runs 50 frames a second, so 50 steps make one real second while scaled time stands
  // still at 0.
  host.StepFrames(50);
  EXPECT_NEAR(watch.GetTime(), 1.0f, 1e-4);
  EXPECT_NEAR(engine::Time::time(), 0.0f, 1e-6);
  engine::Time::SetTimeScale(3.0f);
  watch.Reset();
  // 25 frames are 0.5 seconds; a watch that followed the scale of 3 would read 1.5.
  host.StepFrames(25);
  EXPECT_NEAR(watch.GetTime(), 0.5f, 1e-4);
}

}  // namespace
