/*
 * Checks the delayed calls of Helper: when they run, how they are cancelled and what ends them
 * early. Tests queue lambdas that append to a shared list, step the clock and compare the list, so
 * both the calls made and their order are visible. Calls queued through Invoke are listed by
 * Helper and end when the loader's page covers the screen, while a DelayRun routine belongs to the
 * component that starts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/shell/Helper.h"

using namespace engine;
using farm::Helper;

namespace {

// A target whose life the tests control: it receives bound delegates and runs routines, and its
// counter shows whether a call arrived.
class Listener : public Component {
  ENGINE_TYPE(Listener, Component)
 public:
  void Heard() { ++heard; }
  int heard = 0;
};

// Two scenes and 0.02 s frames; a scene change is what the loader does: the page covers the
// screen, then the next scene loads.
class Timers : public ::testing::Test {
 protected:
  Timers() {
    host.GetWorld().Scenes().RegisterScene("MapScreen", [](Scene) {});
    host.GetWorld().Scenes().RegisterScene("Bread", [](Scene) {});
    host.GetWorld().Scenes().LoadScene("MapScreen");
  }
  // The cover signal comes before the load, as in a real transition. It is what ends the pending
  // calls, so a call queued after this returns belongs to the new scene and runs.
  void ChangeScene(const std::string& next) {
    Helper::OnLoaderAnimatedIn();
    host.GetWorld().Scenes().LoadScene(next);
    host.StepFrames(1);
  }
  double Now() { return host.GetWorld().GetClock().time; }

  HeadlessHost host{{}, 50.0};
  std::vector<std::string> calls;
};

TEST_F(Timers, ACallRunsOnceWhenDueAndNeverInsideInvoke) {
  const double start = Now();
  double ranAt = -1;
  Helper::Invoke([&] { ranAt = Now(); }, 0.5f);
  Helper::Invoke([&] { calls.push_back("now"); }, 0.0f);
  // This overload stores the argument together with the function and passes it when the call is
  // due, here 3 after 0.1 s.
  Helper::Invoke(std::function<void(int)>([&](int coins) { calls.push_back(std::to_string(coins)); }), 3, 0.1f);
  EXPECT_TRUE(calls.empty());
  host.StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"now"}));  // a later frame, even for no wait
  host.StepSeconds(2.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"now", "3"}));
  EXPECT_NEAR(ranAt - start, 0.5, 1e-6);
  // The handles stay listed after their calls ran, until cleaned.
  EXPECT_EQ(Helper::Invokes().size(), 3u);
}

// Cancelling an empty handle, a finished call or the same handle twice must change nothing but the
// list. Only the cancelled pending call is kept from running.
TEST_F(Timers, CancellingStopsAPendingCallAndIsHarmlessOtherwise) {
  const Helper::InvokeHandle pending = Helper::Invoke([&] { calls.push_back("pending"); }, 1.0f);
  const Helper::InvokeHandle ran = Helper::Invoke([&] { calls.push_back("ran"); }, 0.1f);
  host.StepSeconds(0.5);
  ASSERT_EQ(calls, (std::vector<std::string>{"ran"}));

  Helper::CancelInvoke({});  // no handle: nothing
  EXPECT_EQ(Helper::Invokes().size(), 2u);
  Helper::CancelInvoke(ran);  // already ran: only leaves the list
  Helper::CancelInvoke(ran);
  EXPECT_EQ(Helper::Invokes(), (std::vector<Helper::InvokeHandle>{pending}));
  Helper::CancelInvoke(pending);
  host.StepSeconds(2.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"ran"}));
  EXPECT_TRUE(Helper::Invokes().empty());
}

// At 0.5 s both calls are pending, one due at 1 s and one at 3 s. The 5 s stepped afterwards would
// reach both if the scene change had not ended them.
TEST_F(Timers, ACallDueAfterASceneChangeNeverRuns) {
  Helper::Invoke([&] { calls.push_back("map"); }, 1.0f);
  Helper::Invoke(std::function<void(std::string)>([&](std::string s) { calls.push_back(s); }), std::string("wave"),
                 3.0f);
  host.StepSeconds(0.5);
  ChangeScene("Bread");
  Helper::Invoke([&] { calls.push_back("bread"); }, 0.2f);  // started in the new scene: runs
  host.StepSeconds(5.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"bread"}));
  // The service itself lives across the change.
  EXPECT_EQ(Helper::Instance()->GetSceneObject()->Name(), "Helper");
  EXPECT_EQ(Helper::Instance()->GetSceneObject()->SceneHandle(), host.GetWorld().Scenes().PersistentScene().handle);
}

TEST_F(Timers, CleaningCancelsEveryCallAndLaterCallsStillRun) {
  // The calls are due at 0.1, 0.2 and 0.3 s. Cleaning at about 0.15 s finds the first already run
  // and cancels the other two. The index is captured by value because the loop variable is gone
  // when a call runs.
  for (int i = 0; i < 3; ++i) Helper::Invoke([&, i] { calls.push_back(std::to_string(i)); }, 0.1f * (i + 1));
  host.StepSeconds(0.15);
  Helper::CleanInvokes();
  EXPECT_TRUE(Helper::Invokes().empty());
  Helper::Invoke([&] { calls.push_back("after"); }, 0.1f);
  host.StepSeconds(1.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "after"}));
}

// A call can be tied to an object through a delegate bound to its component or by passing the
// object as owner; both are dropped when the object is destroyed. The rooster's call has the same
// delay and shows that due calls still run.
TEST_F(Timers, ACallWhoseObjectIsGoneDoesNothing) {
  SceneObject* object = SceneObject::Create("Hen");
  auto* listener = object->AddComponent<Listener>();
  auto* other = SceneObject::Create("Rooster")->AddComponent<Listener>();
  Helper::Invoke(Delegate<>(listener, &Listener::Heard), 0.5f);
  Helper::Invoke(
      object, [&] { calls.push_back("hen"); }, 0.5f);
  Helper::Invoke(Delegate<>(other, &Listener::Heard), 0.5f);
  Object::Destroy(object);
  host.StepSeconds(1.0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(other->heard, 1);
}

// Both routines are due at 1 s and the scene changes at 0.5 s. The local object goes with its
// scene and takes its routine along, while the keeper was moved out of the scene and finishes its
// wait.
TEST_F(Timers, ADelayRunLivesWithTheObjectThatRunsItNotWithTheScene) {
  SceneObject* keeper = SceneObject::Create("Keeper");
  host.GetWorld().DontDestroyOnLoad(keeper);
  auto* persistent = keeper->AddComponent<Listener>();
  auto* local = SceneObject::Create("Local")->AddComponent<Listener>();
  persistent->StartRoutine(Helper::DelayRun([&] { calls.push_back("kept"); }, 1.0f));
  local->StartRoutine(Helper::DelayRun([&] { calls.push_back("local"); }, 1.0f));
  EXPECT_TRUE(Helper::Invokes().empty());  // not the Helper's to cancel
  host.StepSeconds(0.5);
  ChangeScene("Bread");
  host.StepSeconds(1.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

}  // namespace
