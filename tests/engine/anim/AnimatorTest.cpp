/*
 * Drives an Animator through a HeadlessHost at 64 frames a second and checks its current state,
 * how far the clip has run and which callbacks came in which order. The fixture puts an
 * EventRecorder and an Animator with the controller from PopController on one object; a test sets
 * parameters or calls Play, steps frames and reads the state back. Two logs outside the fixture
 * gather the results: Hooks() takes state enters and exits, Calls() the clip events. SetUp must
 * empty both, since they outlive a single test. A separate parameterised suite checks number
 * conditions against their thresholds.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using animtest::Calls;
using animtest::Methods;

namespace {

// The list is a function-local static because the controller creates the StateLogger objects
// itself, so a test has no instance to hand a log to.
std::vector<std::string>& Hooks() {
  static std::vector<std::string> hooks;
  return hooks;
}

// Writes each enter and exit with the state's name into Hooks(), so one list shows both the calls
// and their order across states.
class StateLogger : public StateMachineBehaviour {
  ENGINE_TYPE(StateLogger, StateMachineBehaviour)
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Hooks().push_back("enter " + info.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Hooks().push_back("exit " + info.name); }
};

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Down (looping, 0.5 s) <-> Up (1 s, sends the finished message at its end) on the bool IsUp;
// the trigger Hit goes from any state to Hit (0.25 s), which returns to Down at its end.
std::shared_ptr<AnimatorController> PopController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("IsUp", Type::Bool);
  controller->AddParameter("Hit", Type::Trigger);
  auto down = std::make_shared<AnimationClip>("Down", 0.5f, WrapMode::Loop);
  auto up = std::make_shared<AnimationClip>("Up", 1.0f, WrapMode::Once);
  up->AddEvent(1.0f, "AnimationFinishedCallback");
  auto hit = std::make_shared<AnimationClip>("Hit", 0.25f);
  // These references are used after further AddState calls, so the controller has to keep its
  // states in place while it grows.
  AnimatorState& downState = controller->AddState("Down", down);
  AnimatorState& upState = controller->AddState("Up", up);
  AnimatorState& hitState = controller->AddState("Hit", hit);
  downState.AddTransition("Up").AddCondition(Mode::If, 0, "IsUp");
  upState.AddTransition("Down").AddCondition(Mode::IfNot, 0, "IsUp");
  // The way back has no condition, only an exit time of 1.0 in clip lengths: with the 0.25 s clip
  // it is taken 0.25 s after Hit began.
  AnimatorStateTransition& back = hitState.AddTransition("Down");
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  // Refusing its own state keeps a second Hit trigger from restarting Hit while it runs; the
  // trigger then stays set.
  controller->AddAnyStateTransition("Hit").AddCondition(Mode::If, 0, "Hit").canTransitionToSelf = false;
  // Runs after the last AddState, so that all three states get a logger.
  for (AnimatorState& state : controller->states) state.AddBehaviour<StateLogger>();
  return controller;
}

// Gives each test a fresh host, object and animator. The raw pointers are only borrowed; the
// fixture deletes neither.
class AnimatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    Hooks().clear();
    object = SceneObject::Create("Barrow");
    // The recorder sits on the animator's own object, where clip events arrive as messages.
    object->AddComponent<animtest::EventRecorder>();
    animator = object->AddComponent<Animator>();
    animator->SetController(PopController());
  }
  std::string Current() { return animator->GetCurrentAnimatorStateInfo().name; }

  // A frame of 1/64 s is exact in binary, so sums such as 16 frames = 0.25 s carry no rounding and
  // tests can name the very frame on which something happens.
  HeadlessHost host{{}, 64.0};
  SceneObject* object = nullptr;
  Animator* animator = nullptr;
};

// Down is current before any frame has run, but its enter callback comes only with the first
// update. A change without a duration logs the exit of the old state before the enter of the new
// one.
TEST_F(AnimatorFixture, StartsInTheDefaultStateAndFollowsBoolTransitionsBothWays) {
  EXPECT_EQ(Current(), "Down");
  host.StepFrames(1);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Down"}));
  animator->SetBool("IsUp", true);
  EXPECT_TRUE(animator->GetBool("IsUp"));
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Up");
  // Up has no exit time, so it stays for as long as IsUp holds.
  host.StepFrames(10);
  EXPECT_EQ(Current(), "Up");
  animator->SetBool("IsUp", false);
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Down");
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Down", "exit Down", "enter Up", "exit Up", "enter Down"}));
}

// Both transitions wait for the same trigger. Were it left set after A -> B, the five frames would
// be ample to go on to C.
TEST_F(AnimatorFixture, ATriggerIsConsumedByTheOneTransitionThatTakesIt) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Go", Type::Trigger);
  controller->AddState("A").AddTransition("B").AddCondition(Mode::If, 0, "Go");
  controller->AddState("B").AddTransition("C").AddCondition(Mode::If, 0, "Go");
  controller->AddState("C");
  animator->SetController(controller);
  host.StepFrames(1);
  animator->SetTrigger("Go");
  host.StepFrames(5);
  EXPECT_EQ(Current(), "B");
  EXPECT_FALSE(animator->GetBool("Go"));
  animator->SetTrigger("Go");
  // A reset before the next update withdraws the trigger, so no transition sees it.
  animator->ResetTrigger("Go");
  host.StepFrames(5);
  EXPECT_EQ(Current(), "B");
  animator->SetTrigger("Go");
  host.StepFrames(1);
  EXPECT_EQ(Current(), "C");
}

TEST_F(AnimatorFixture, AnExitTimeLeavesWhenTheClipHasRunItsLength) {
  host.StepFrames(1);
  animator->SetTrigger("Hit");
  // The frame that takes the transition does not advance the new state: Hit starts at 0, and 15
  // more frames give 15/64 / 0.25 = 15/16. The 16th reaches 1.0 and leaves.
  host.StepFrames(1);
  ASSERT_EQ(Current(), "Hit");
  host.StepFrames(15);  // 15/64 s of a 0.25 s clip
  EXPECT_EQ(Current(), "Hit");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 15.0f / 16.0f);
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Down");
}

TEST_F(AnimatorFixture, AnyStateTransitionsComeFirstAndMayRefuseTheirOwnState) {
  host.StepFrames(1);
  animator->SetBool("IsUp", true);
  animator->SetTrigger("Hit");  // both hold; the any-state one wins
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Hit");
  animator->SetTrigger("Hit");
  // Four frames are 0.0625 s, a quarter of Hit, so its exit time cannot interfere. The missing
  // second "enter Hit" shows that the state was not restarted.
  host.StepFrames(4);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Down", "exit Down", "enter Hit"}));
  EXPECT_TRUE(animator->GetBool("Hit"));  // not consumed: no transition took it
}

// An exit time below one comes round once in every loop. Go is set at 0.75, after the first chance
// at 0.5, so at 1.25 the state still holds and at 1.5 it leaves.
TEST_F(AnimatorFixture, AnExitTimeBelowOneOnALoopingStateWaitsForTheNextLoop) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Go", Type::Bool);
  auto loop = std::make_shared<AnimationClip>("Loop", 1.0f, WrapMode::Loop);
  AnimatorStateTransition& t = controller->AddState("Loop", loop).AddTransition("Next");
  t.hasExitTime = true;
  t.exitTime = 0.5f;
  t.AddCondition(Mode::If, 0, "Go");
  controller->AddState("Next");
  animator->SetController(controller);
  host.StepSeconds(0.75);
  animator->SetBool("Go", true);  // just missed 0.5
  host.StepSeconds(0.5);
  EXPECT_EQ(Current(), "Loop");
  host.StepSeconds(0.25);  // normalised time 1.5
  EXPECT_EQ(Current(), "Next");
}

// Play only notes the request; the next update carries it out and then advances the clip within
// that same frame.
TEST_F(AnimatorFixture, PlayGoesToAStateByNameInTheNextUpdate) {
  host.StepFrames(1);
  // Without IsUp the transition from Up to Down would hold and take the animator out of Up again.
  animator->SetBool("IsUp", true);
  animator->Play("Up");
  EXPECT_EQ(Current(), "Down");
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Up");
  host.StepSeconds(0.5);
  const float halfway = animator->GetCurrentAnimatorStateInfo().normalizedTime;
  animator->Play("Up");  // already playing: goes on
  host.StepFrames(1);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, halfway);
  // The name may carry its layer in front. Time is set to 0 and the same update adds one frame,
  // hence 1/64 of the 1 s clip.
  animator->Play("Base Layer.Up", -1, 0.0f);  // an explicit time restarts it
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f / 64.0f);
  // Restarting the state that is already current sends neither an exit nor a second enter.
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Down", "exit Down", "enter Up"}));
}

// SendMessage on the object finds the animator's SetTrigger and Play by name, with the string as
// argument, so scene data can drive it without a pointer to it.
TEST_F(AnimatorFixture, SceneEventsSetTriggersAndPlayStatesByMessage) {
  object->SendMessage("SetTrigger", std::string("Hit"));
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Hit");
  animator->SetBool("IsUp", true);
  object->SendMessage("Play", std::string("Up"));
  host.StepFrames(1);
  EXPECT_EQ(Current(), "Up");
}

TEST_F(AnimatorFixture, ClipEventsOfTheStateArriveAsMessagesAtTheirTimes) {
  animator->SetBool("IsUp", true);
  animator->Play("Up");  // before the first update: the default state is never entered
  // Two seconds are twice the clip's length. The event at 1.0 still comes once, and the normalised
  // time runs on past 1 although the clip does not repeat.
  host.StepSeconds(2.0);
  ASSERT_EQ(Methods(), (std::vector<std::string>{"rec.AnimationFinishedCallback"}));
  EXPECT_FLOAT_EQ(Calls()[0].time, 1.0f);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Up"}));
  EXPECT_EQ(Current(), "Up");
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

// At speed 0 the update still carries out Play and condition-only transitions; only clip time
// stands still, so neither the event at the end nor an exit time is reached.
TEST_F(AnimatorFixture, SpeedZeroFreezesTime) {
  animator->speed = 0;
  animator->SetBool("IsUp", true);
  animator->Play("Up");
  host.StepSeconds(3.0);
  EXPECT_EQ(Current(), "Up");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_TRUE(Calls().empty());
  animator->SetTrigger("Hit");
  host.StepFrames(1);
  ASSERT_EQ(Current(), "Hit");
  host.StepSeconds(1.0);
  EXPECT_EQ(Current(), "Hit");  // its exit time never comes
  animator->speed = 2;
  // At double speed 0.125 s moves the clip by 0.25 s, exactly Hit's length. IsUp is still set, so
  // a further frame could already leave Down again; the check has to come here.
  host.StepSeconds(0.125);
  EXPECT_EQ(Current(), "Down");
}

TEST_F(AnimatorFixture, ATransitionWithADurationEntersFirstAndExitsAtItsEnd) {
  auto controller = PopController();
  // The first transition of the first state is Down -> Up. The change is made on a fresh
  // controller before the animator gets it.
  controller->states[0].transitions[0].duration = 0.25f;
  animator->SetController(controller);
  host.StepFrames(1);
  animator->SetBool("IsUp", true);
  // While the transition runs, the old state stays the current one and the new one is reported as
  // next, though its enter has already been sent.
  host.StepFrames(1);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Down");
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "Up");
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Down", "enter Up"}));
  host.StepFrames(16);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(Current(), "Up");
  // Up has been running since the transition began: 16 frames are 0.25 s, a quarter of its 1 s
  // clip.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"enter Down", "enter Up", "exit Down"}));
}

// The reset happens in the disable and enable calls themselves, as no frame is stepped before the
// checks. With keepAnimatorStateOnDisable set, both state and parameters survive, here through
// deactivating the whole object.
TEST_F(AnimatorFixture, DisablingResetsStateAndParametersUnlessAskedToKeepThem) {
  host.StepFrames(1);
  animator->SetBool("IsUp", true);
  host.StepFrames(2);
  ASSERT_EQ(Current(), "Up");
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(Current(), "Down");
  EXPECT_FALSE(animator->GetBool("IsUp"));

  animator->keepAnimatorStateOnDisable = true;
  animator->SetBool("IsUp", true);
  host.StepFrames(2);
  object->SetActive(false);
  host.StepFrames(10);
  object->SetActive(true);
  EXPECT_EQ(Current(), "Up");
  EXPECT_TRUE(animator->GetBool("IsUp"));
}

// The event at 1.0 calls back into the test in the middle of the animator's update. The animator
// must notice that it was disabled there and deliver nothing more in the rest of the two seconds.
TEST_F(AnimatorFixture, AHandlerThatDisablesTheAnimatorEndsItsUpdateSafely) {
  auto* recorder = object->GetComponent<animtest::EventRecorder>();
  recorder->onCall = [&](const std::string&) { animator->SetEnabled(false); };
  animator->SetBool("IsUp", true);
  animator->Play("Up");
  host.StepSeconds(2.0);
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_FALSE(animator->Enabled());
}

// Wrong names are logged and otherwise ignored. Three calls ask for 'Nope', yet it gives one
// message; GetBool answers false for it, and the failed Play leaves the default state.
TEST_F(AnimatorFixture, MissingStatesParametersAndControllersAreReportedOncePerName) {
  test::LogCapture log;
  animator->Play("Nowhere");
  animator->Play("Nowhere");
  animator->SetBool("Nope", true);
  animator->SetTrigger("Nope");
  animator->SetFloat("IsUp", 1.0f);
  EXPECT_FALSE(animator->GetBool("Nope"));
  EXPECT_EQ(log.CountContaining("'Nowhere' could not be found"), 1);
  EXPECT_EQ(log.CountContaining("'Nope' does not exist"), 1);
  EXPECT_EQ(log.CountContaining("'IsUp' is not a float"), 1);
  host.StepFrames(2);
  EXPECT_EQ(Current(), "Down");

  // An animator without any controller logs one message for both calls, not one for each.
  Animator* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
  bare->SetBool("IsUp", true);
  bare->Play("Up");
  host.StepFrames(1);
  EXPECT_EQ(log.CountContaining("no animator controller"), 1);
}

// One comparison. The value is a float for both types and is cast for Int, which is exact for the
// small whole numbers used.
struct ConditionCase {
  Type type;
  Mode mode;
  float threshold;
  float value;
  bool taken;
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

// From is added first and so is the default state; a condition that fails leaves it current and
// IsName("To") is false.
TEST_P(AnimatorConditions, NumberConditionsCompareTheParameterWithTheThreshold) {
  const ConditionCase& c = GetParam();
  HeadlessHost host({}, 64.0);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("P", c.type);
  controller->AddState("From").AddTransition("To").AddCondition(c.mode, c.threshold, "P");
  controller->AddState("To");
  auto* animator = SceneObject::Create("A")->AddComponent<Animator>();
  animator->SetController(controller);
  if (c.type == Type::Int) animator->SetInteger("P", static_cast<int>(c.value));
  else animator->SetFloat("P", c.value);
  host.StepFrames(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().IsName("To"), c.taken);
}

// The limits are strict: 0.5 is neither greater nor less than a threshold of 0.5, and 2 is not
// less than 2.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorConditions,
                         ::testing::Values(ConditionCase{Type::Float, Mode::Greater, 0.5f, 0.6f, true},
                                           ConditionCase{Type::Float, Mode::Greater, 0.5f, 0.5f, false},
                                           ConditionCase{Type::Float, Mode::Less, 0.5f, 0.4f, true},
                                           ConditionCase{Type::Float, Mode::Less, 0.5f, 0.5f, false},
                                           ConditionCase{Type::Int, Mode::Greater, 2, 3, true},
                                           ConditionCase{Type::Int, Mode::Less, 2, 2, false},
                                           ConditionCase{Type::Int, Mode::Equals, 2, 2, true},
                                           ConditionCase{Type::Int, Mode::Equals, 2, 3, false},
                                           ConditionCase{Type::Int, Mode::NotEqual, 2, 3, true},
                                           ConditionCase{Type::Int, Mode::NotEqual, 2, 2, false}));

}  // namespace
