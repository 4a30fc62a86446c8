/*
 * Pins down the order in which a frame calls component hooks and frame hooks, and how changes made
 * in the middle of a frame take effect. Recorder logs its tag and hook name to g_calls and can run
 * a one-time callback from Update, which is how tests create, disable, move or destroy objects
 * during a pass. Tests usually step one frame first so that their components have started, clear
 * the log, then step again and compare. The later tests cover fixed steps, asynchronous scene
 * loads, exceptions and changes to the frame hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;
// Awake and OnEnable run inside AddComponent, before the caller gets the pointer. The tag is
// therefore passed through this global and picked up by the member initialiser, in time for the
// first log entries.
std::string g_nextTag = "r";

class Recorder : public Component {
  ENGINE_TYPE(Recorder, Component)
 public:
  std::string tag = g_nextTag;
  // Runs once, in the next Update after it is set, right after that Update is logged.
  std::function<void(Recorder*)> onUpdate;
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
  void Update() override {
    g_calls.push_back(tag + ".Update");
    if (onUpdate) {
      // Taken out and cleared before the call, so it runs once even if it throws, and the function
      // stays alive if it destroys this component. Clearing is explicit because a moved-from
      // std::function may still hold something.
      auto f = std::move(onUpdate);
      onUpdate = nullptr;
      f(this);
    }
  }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// The returned component has already logged Awake and OnEnable if nothing holds it back. The tag
// stays set for later recorders until it is changed.
Recorder* MakeRecorder(const std::string& tag) {
  g_nextTag = tag;
  return SceneObject::Create(tag)->AddComponent<Recorder>();
}

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  HeadlessHost host{{}, 50.0};  // one fixed step per frame at 0.02 s
  World& world = host.GetWorld();
};

// The expected list shows where component passes fall between the hooks: FixedUpdate comes before
// the Physics hook, Update before Tweens, and LateUpdate between Animation and Render.
TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
  MakeRecorder("a");
  std::vector<std::string> phases;
  world.AddFrameHook(FramePhase::EarlyUpdate, 0, [&] { g_calls.push_back("hook.Early"); });
  world.AddFrameHook(FramePhase::Physics, 0, [&] { g_calls.push_back("hook.Physics"); });
  world.AddFrameHook(FramePhase::Tweens, 0, [&] { g_calls.push_back("hook.Tweens"); });
  world.AddFrameHook(FramePhase::Animation, 0, [&] { g_calls.push_back("hook.Animation"); });
  world.AddFrameHook(FramePhase::Render, 0, [&] { g_calls.push_back("hook.Render"); });
  world.AddFrameHook(FramePhase::PostFrame, 0, [&] { g_calls.push_back("hook.Post"); });
  host.StepFrames(1);  // a starts in its first frame, so it has no fixed step there
  g_calls.clear();
  host.StepFrames(1);
  const std::vector<std::string> expected = {"hook.Early",   "a.FixedUpdate", "hook.Physics",
                                             "a.Update",     "hook.Tweens",   "hook.Animation", "a.LateUpdate",
                                             "hook.Render",  "hook.Post"};
  EXPECT_EQ(g_calls, expected);
}

TEST_F(FrameOrder, AwakeAndOnEnableRunAtCreationAndStartBeforeTheFirstUpdate) {
  MakeRecorder("a");
  // Checked before any frame is stepped, so both hooks must have run during creation.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  g_calls.clear();
  host.StepFrames(2);
  // Fixed steps come before Start in a frame, so a new component's first fixed step is in its second frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}));
}

TEST_F(FrameOrder, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  Recorder* a = MakeRecorder("a");
  host.StepFrames(1);
  a->onUpdate = [](Recorder*) { MakeRecorder("b"); };
  g_calls.clear();
  host.StepFrames(1);
  // b wakes at once inside a's Update but gets no LateUpdate in this frame, because it has not
  // started.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  g_calls.clear();
  host.StepFrames(1);
  // b starts before any Update of this frame, even a's. It has no FixedUpdate yet, since the fixed
  // steps ran before its Start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
}

// Behaviours that each override only some hooks; the passes must still reach every override,
// including one inherited from a base class.
class UpdateOnly : public Component {
  ENGINE_TYPE(UpdateOnly, Component)
 public:
  void Update() override { g_calls.push_back(Name() + ".Update"); }
};
class LateOnly : public Component {
  ENGINE_TYPE(LateOnly, Component)
 public:
  void LateUpdate() override { g_calls.push_back(Name() + ".LateUpdate"); }
};
// Its Update comes only from the base class, which makes it the case where looking at the class's
// own overrides would miss a hook.
class InheritsUpdateAddsFixed : public UpdateOnly {
  ENGINE_TYPE(InheritsUpdateAddsFixed, UpdateOnly)
 public:
  void FixedUpdate() override { g_calls.push_back(Name() + ".FixedUpdate"); }
};

TEST_F(FrameOrder, EachPassReachesEveryOverrideOfItsHookAndOnlyThose) {
  SceneObject::Create("u")->AddComponent<UpdateOnly>();
  SceneObject::Create("l")->AddComponent<LateOnly>();
  SceneObject::Create("i")->AddComponent<InheritsUpdateAddsFixed>();
  host.StepFrames(1);
  g_calls.clear();
  host.StepFrames(1);
  // Within the Update pass the order is that of creation, u before i.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"i.FixedUpdate", "u.Update", "i.Update", "l.LateUpdate"}));
}

// One pass sees what earlier components of the same pass did: a component disabled, its object
// deactivated or moved under an inactive parent, or destroyed at once is skipped; one enabled
// again is called; one destroyed at the end of the frame still runs; one created waits for Start.
TEST_F(FrameOrder, ChangesMadeDuringAPassShowInTheRestOfThatPass) {
  // Must be created first: its callback then runs before the others have had their turn in the
  // Update pass.
  Recorder* a = MakeRecorder("a");
  Recorder* disabled = MakeRecorder("disabled");
  Recorder* enabled = MakeRecorder("enabled");
  Recorder* deactivated = MakeRecorder("deactivated");
  Recorder* moved = MakeRecorder("moved");
  Recorder* immediate = MakeRecorder("immediate");
  Recorder* later = MakeRecorder("later");
  SceneObject* shelf = SceneObject::Create("shelf");
  shelf->SetActive(false);
  host.StepFrames(1);
  // Turned off a frame ahead, so it is missing from the fixed steps below and comes back only when
  // a's callback enables it.
  enabled->SetEnabled(false);
  host.StepFrames(1);
  a->onUpdate = [&](Recorder*) {
    disabled->SetEnabled(false);
    enabled->SetEnabled(true);
    deactivated->GetSceneObject()->SetActive(false);
    moved->GetTransform()->SetParent(shelf->GetTransform());
    // Logs OnDisable and OnDestroy on the spot, and the object's own Update is then skipped.
    Object::DestroyImmediate(immediate->GetSceneObject());
    // Only marks the object: later still gets Update and LateUpdate, and its OnDisable and
    // OnDestroy close the frame.
    Object::Destroy(later->GetSceneObject());
    MakeRecorder("made");
  };
  g_calls.clear();
  host.StepFrames(1);
  // The first six entries come before the callback and so include components that it then switches
  // off. What follows a.Update is the callback's direct effect, up to made.OnEnable, and then the
  // rest of the frame.
  const std::vector<std::string> expected{
      "a.FixedUpdate", "disabled.FixedUpdate", "deactivated.FixedUpdate", "moved.FixedUpdate",
      "immediate.FixedUpdate", "later.FixedUpdate",
      "a.Update", "disabled.OnDisable", "enabled.OnEnable", "deactivated.OnDisable", "moved.OnDisable",
      "immediate.OnDisable", "immediate.OnDestroy", "made.Awake", "made.OnEnable", "enabled.Update", "later.Update",
      "a.LateUpdate", "enabled.LateUpdate", "later.LateUpdate", "later.OnDisable", "later.OnDestroy"};
  EXPECT_EQ(g_calls, expected);
  // Moved back out, the object is active again and its component runs in the next frame.
  moved->GetTransform()->SetParent(nullptr);
  g_calls.clear();
  host.StepFrames(1);
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "moved.Update"), g_calls.end());
  // Nothing reactivated this object, so it stays silent while moved runs again.
  EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "deactivated.Update"), g_calls.end());
}

// Awake ran at creation and was cleared from the log. Enabling gives OnEnable at once, and Start
// waits for the next frame, too late for that frame's fixed step.
TEST_F(FrameOrder, DisabledComponentStartsOnlyOnceEnabled) {
  Recorder* a = MakeRecorder("a");
  a->SetEnabled(false);
  g_calls.clear();
  host.StepFrames(2);
  EXPECT_TRUE(g_calls.empty());
  a->SetEnabled(true);
  host.StepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrder, InactiveObjectWakesOnFirstActivation) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->SetActive(false);
  // The tag is set by hand because MakeRecorder cannot place the object under a parent.
  g_nextTag = "c";
  SceneObject::Create("child", parent->GetTransform())->AddComponent<Recorder>();
  host.StepFrames(1);
  // Under an inactive parent even Awake is held back, unlike a disabled component on an active
  // object, which has already woken.
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST(FixedStep, RunsOncePerFixedIntervalOfScaledTime) {
  HeadlessHost host({}, 100.0);
  // This test does not use the fixture, so the log may still hold entries from an earlier test.
  g_calls.clear();
  MakeRecorder("a");
  host.StepFrames(10);  // 0.1 s -> 5 fixed steps of 0.02 s
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"), 5);
  // With scaled time stopped no fixed step comes due, but Update still runs in each of the ten
  // frames. Unscaled time goes on from 0.1 to 0.2 s.
  Time::SetTimeScale(0);
  g_calls.clear();
  host.StepFrames(10);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 10);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-5);
}

TEST_F(FrameOrder, AsyncLoadCompletesInALaterFrameNeverInsideTheCall) {
  world.Scenes().RegisterScene("Other", [](Scene) { MakeRecorder("o"); });
  std::shared_ptr<AsyncOperation> op;
  // Stays at -1 if Completed does not fire.
  int64_t doneFrame = -1;
  Recorder* a = MakeRecorder("a");
  world.DontDestroyOnLoad(a->GetSceneObject());
  host.StepFrames(1);
  // The load is requested in the middle of a frame, which would reveal a load that finished within
  // the call or later in the same frame.
  a->onUpdate = [&](Recorder*) {
    op = world.Scenes().LoadSceneAsync("Other", LoadSceneMode::Additive);
    op->Completed.Add([&](AsyncOperation*) { doneFrame = Time::frameCount(); });
  };
  host.StepFrames(1);
  // Still the number of the frame in which the callback made the request, so completion is
  // expected at this number plus one.
  const int64_t requested = Time::frameCount();
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->IsDone());
  host.StepFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(doneFrame, requested + 1);
  EXPECT_TRUE(world.Scenes().GetSceneByName("Other").IsLoaded());
}

TEST_F(FrameOrder, HeldActivationStopsAtNinetyPercentUntilAllowed) {
  world.Scenes().RegisterScene("Held", [](Scene) {});
  auto op = world.Scenes().LoadSceneAsync("Held", LoadSceneMode::Additive);
  // Set before any frame is stepped, so the load cannot finish first.
  op->SetAllowSceneActivation(false);
  host.StepFrames(3);
  EXPECT_FALSE(op->IsDone());
  // However many frames pass, progress waits at 0.9; once activation is allowed, a single frame
  // completes the load.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  op->SetAllowSceneActivation(true);
  host.StepFrames(1);
  EXPECT_TRUE(op->IsDone());
}

TEST_F(FrameOrder, DestroyRemovesAtTheEndOfTheFrame) {
  Recorder* a = MakeRecorder("a");
  Recorder* b = MakeRecorder("b");
  host.StepFrames(1);
  // A Ref notices the destruction and turns false, which the raw pointer b cannot do.
  Ref<Recorder> refB = b;
  a->onUpdate = [b](Recorder*) { Object::Destroy(b->GetSceneObject()); };
  g_calls.clear();
  host.StepFrames(1);
  // b still updates in the frame it was destroyed in, then goes.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_FALSE(refB);
}

TEST_F(FrameOrder, ExceptionInAComponentIsLoggedAndTheFrameGoesOn) {
  Recorder* a = MakeRecorder("a");
  MakeRecorder("b");
  host.StepFrames(1);
  a->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
  // Created after the setup frame, so it captures only what the throwing frame logs.
  test::LogCapture log;
  g_calls.clear();
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("Recorder.Update on 'a': boom"));
  // b comes after a in the same pass, so its Update shows that the pass went on past the
  // exception.
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "b.Update"), g_calls.end());
}

TEST_F(FrameOrder, DeadRefArrowIsACaughtErrorNotACrash) {
  Recorder* a = MakeRecorder("a");
  Ref<Recorder> gone = MakeRecorder("gone");
  Object::DestroyImmediate(gone.Get()->GetSceneObject());
  host.StepFrames(1);
  // Using the arrow on an empty Ref throws instead of reading freed memory. The exception leaves
  // Update and is logged like any other, once, because the callback does not run again.
  a->onUpdate = [gone](Recorder*) { gone->tag = "x"; };
  test::LogCapture log;
  host.StepFrames(1);
  EXPECT_EQ(log.Count(LogType::Exception), 1);
}

}  // namespace

namespace {

// The running hook removes itself and adds fifty more, so the list of hooks changes while the
// phase is going through it.
TEST(FrameHooks, AddingOrRemovingDuringAPhaseIsSafeAndTakesEffectAfterIt) {
  HeadlessHost host;
  World& world = host.GetWorld();
  std::vector<std::string> seen;
  int self = 0;
  // Captured by reference because the id is known only after AddFrameHook returns; the hook first
  // runs later, when self holds it.
  self = world.AddFrameHook(FramePhase::Animation, 0, [&] {
    seen.push_back("self");
    world.RemoveFrameHook(self);  // removing the running hook
    // Order -1 sorts ahead of the running hook, yet these must still wait for the next frame.
    for (int i = 0; i < 50; ++i) world.AddFrameHook(FramePhase::Animation, -1, [&] { seen.push_back("added"); });
  });
  host.StepFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"self"}));
  host.StepFrames(1);
  // One entry from the first frame plus fifty from the second; a removed hook that still ran would
  // make it 52 or more.
  EXPECT_EQ(seen.size(), 51u);
}

}  // namespace
