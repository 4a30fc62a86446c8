/*
 * Plays clips on a legacy Animation component and checks which event messages arrive, in what
 * order and at what game time. Each test starts a state, steps the headless host, and reads the
 * list that the receiving components append to. That list is static and shared by all tests here,
 * so it has to be cleared before each one. The last test stands apart from the fixture and pins
 * down where in a frame the events are sent.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using animtest::Calls;
using animtest::Methods;

namespace {

// 64 frames a second keep every frame time exact in binary.
class LegacyAnimation : public ::testing::Test {
 protected:
  // Builds one object with two receivers, recorder before listener, which is the order the
  // expected lists show for a message both take. The clip lasts 0.5 s, or 32 frames, with OnStep
  // at frame 16 and the finished message exactly at its end. It is only registered here: a test
  // has to call Play itself.
  void SetUp() override {
    Calls().clear();
    object = SceneObject::Create("Hut");
    recorder = object->AddComponent<animtest::EventRecorder>();
    object->AddComponent<animtest::FinishListener>();
    pop = std::make_shared<AnimationClip>("Pop", 0.5f);
    pop->AddEvent(0.25f, "OnStep", 1);
    pop->AddEvent(0.5f, "AnimationFinishedCallback");
    animation = object->AddComponent<Animation>();
    animation->AddClip(pop, "Pop");
  }

  // Declared first, so the host exists before SetUp creates any object.
  HeadlessHost host{{}, 64.0};
  SceneObject* object = nullptr;
  animtest::EventRecorder* recorder = nullptr;
  std::shared_ptr<AnimationClip> pop;
  Animation* animation = nullptr;
};

TEST_F(LegacyAnimation, EventsArriveAtTheirTimesToEveryComponentWithTheMethodIncludingTheEnd) {
  ASSERT_TRUE(animation->Play("Pop"));
  // Twice the clip's length, so an event sent again after the end would show up in the list.
  host.StepSeconds(1.0);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep", "rec.AnimationFinishedCallback",
                                                 "listener.AnimationFinishedCallback"}));
  EXPECT_FLOAT_EQ(Calls()[0].time, 0.25f);
  EXPECT_EQ(std::get<int>(Calls()[0].arg), 1);
  EXPECT_FLOAT_EQ(Calls()[1].time, 0.5f);
  EXPECT_FALSE(animation->IsPlaying());
  // Running to the end rewinds the state to 0 instead of leaving it at 0.5.
  EXPECT_FLOAT_EQ(animation->GetState("Pop")->Time(), 0.0f);
}

TEST_F(LegacyAnimation, IsStillPlayingDuringItsEndEventAndStopsAfterIt) {
  bool playingAtEnd = false;
  // Runs inside StepSeconds, while the end event is being delivered, so it sees the state the
  // animation has at that very moment.
  recorder->onCall = [&](const std::string& method) {
    if (method == "AnimationFinishedCallback") playingAtEnd = animation->IsPlaying("Pop");
  };
  animation->Play("Pop");
  host.StepSeconds(0.5);
  EXPECT_TRUE(playingAtEnd);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(LegacyAnimation, LoopingRepeatsTheEventsOfEveryLoop) {
  animation->GetState("Pop")->SetWrapMode(WrapMode::Loop);
  animation->Play("Pop");
  // Ends between the third loop's end at 1.5 s and the fourth OnStep at 1.75 s, which gives three
  // of each.
  host.StepSeconds(1.6);
  std::vector<float> steps;
  std::vector<float> ends;
  for (const auto& call : Calls()) {
    // The listener gets the finished message as well and would double every entry in `ends`.
    if (call.who != "rec") continue;
    (call.method == "OnStep" ? steps : ends).push_back(call.time);
  }
  EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.75f, 1.25f}));
  EXPECT_EQ(ends, (std::vector<float>{0.5f, 1.0f, 1.5f}));
  EXPECT_TRUE(animation->IsPlaying());
  // Normalized time goes on counting over the loops instead of wrapping: about 1.6 / 0.5 = 3.2.
  EXPECT_GT(animation->GetState("Pop")->NormalizedTime(), 3.0f);
}

TEST_F(LegacyAnimation, PingPongRunsBackThroughItsEvents) {
  animation->wrapMode = WrapMode::PingPong;  // the clip's own mode is Default
  animation->Play("Pop");
  host.StepSeconds(1.0);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep", "rec.AnimationFinishedCallback",
                                                 "listener.AnimationFinishedCallback", "rec.OnStep"}));
  // The clip turns at 0.5 s and meets the event at 0.25 again 0.25 s later, at 0.75. The end event
  // is sent once at the turn, not once for each direction.
  EXPECT_FLOAT_EQ(Calls()[3].time, 0.75f);
}

TEST_F(LegacyAnimation, PlayRestartsFromTheBeginning) {
  animation->Play("Pop");
  // Past OnStep at 0.25 but short of the end at 0.5, so the restart happens in mid-run.
  host.StepSeconds(0.375);
  ASSERT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep"}));
  animation->Play("Pop");
  EXPECT_FLOAT_EQ(animation->GetState("Pop")->Time(), 0.0f);
  host.StepSeconds(0.5);
  // OnStep from the first run, then OnStep and the finished message to both receivers from the
  // second.
  ASSERT_EQ(Calls().size(), 4u);
  EXPECT_FLOAT_EQ(Calls()[1].time, 0.625f);  // 0.375 + 0.25
  EXPECT_FLOAT_EQ(Calls()[2].time, 0.875f);  // the first run never reached its end
}

TEST_F(LegacyAnimation, AStoppedAnimationSendsNothing) {
  animation->Play("Pop");
  // Stops before the first event at 0.25 is due, so anything received would have been sent after
  // Stop.
  host.StepSeconds(0.125);
  animation->Stop();
  host.StepSeconds(1.0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(animation->IsPlaying("Pop"));
  EXPECT_FLOAT_EQ(animation->GetState("Pop")->Time(), 0.0f);
}

TEST_F(LegacyAnimation, PlayingOneStateStopsTheOthers) {
  auto other = std::make_shared<AnimationClip>("Other", 2.0f);
  animation->AddClip(other, "Other");
  animation->Play("Pop");
  // Four frames are 0.0625 s, still before Pop's first event. "Other" has no events, so any
  // message later on could only come from Pop.
  host.StepFrames(4);
  animation->Play("Other");
  EXPECT_FALSE(animation->IsPlaying("Pop"));
  EXPECT_TRUE(animation->IsPlaying("Other"));
  host.StepSeconds(1.0);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(LegacyAnimation, StateSpeedScalesTimeAndSpeedZeroFreezesWithoutRepeatingEvents) {
  AnimationState* state = animation->GetState("Pop");
  state->SetSpeed(0.5f);
  animation->Play("Pop");
  host.StepSeconds(0.25);
  // A quarter of a second at half speed moves the state by 0.125 s, which is 0.125 / 0.5 = 0.25 of
  // the clip. Length is not scaled by the speed.
  EXPECT_FLOAT_EQ(state->Time(), 0.125f);
  EXPECT_FLOAT_EQ(state->NormalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(state->Length(), 0.5f);

  // Freezing at an event, as a loader does from inside it, then resuming.
  state->SetSpeed(1.0f);
  recorder->onCall = [&](const std::string& method) {
    if (method == "OnStep") state->SetSpeed(0.0f);
  };
  // At full speed the event at 0.25 is reached after another 0.125 s. The handler then sets the
  // speed to 0, and the rest of the two seconds must neither move the state nor send the event
  // again.
  host.StepSeconds(2.0);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep"}));
  EXPECT_FLOAT_EQ(state->Time(), 0.25f);
  EXPECT_TRUE(animation->IsPlaying());
  recorder->onCall = nullptr;
  state->SetSpeed(1.0f);
  // Goes from 0.25 to the end at 0.5; OnStep must not come again although the state resumes
  // exactly on it.
  host.StepSeconds(0.25);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep", "rec.AnimationFinishedCallback",
                                                 "listener.AnimationFinishedCallback"}));
}

TEST_F(LegacyAnimation, AHandlerThatStopsTheAnimationCutsOffTheRestOfTheFrame) {
  // Due at the same time as OnStep but added after it, so it is still waiting when the handler
  // stops the animation.
  pop->AddEvent(0.25f, "OnNote", std::string("after"));
  recorder->onCall = [&](const std::string& method) {
    if (method == "OnStep") animation->Stop();
  };
  animation->Play("Pop");
  host.StepSeconds(1.0);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep"}));
}

TEST_F(LegacyAnimation, AHandlerMayDestroyTheObjectAtOnce) {
  // From here on `object`, `recorder` and `animation` must not be used. The check reads only the
  // shared list, where the recorder entered the message before calling this handler.
  recorder->onCall = [&](const std::string&) { Object::DestroyImmediate(object); };
  animation->Play("Pop");
  host.StepSeconds(1.0);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.OnStep"}));
}

TEST_F(LegacyAnimation, SettingTimeJumpsWithoutSendingTheEventsSkipped) {
  animation->Play("Pop");
  // Jumps to 0.75 * 0.5 = 0.375 s, beyond OnStep at 0.25. The 0.25 s that follow carry it over the
  // end at 0.5.
  animation->GetState("Pop")->SetNormalizedTime(0.75f);
  host.StepSeconds(0.25);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"rec.AnimationFinishedCallback",
                                                 "listener.AnimationFinishedCallback"}));
}

TEST_F(LegacyAnimation, MissingStatesAndReceiversAreReportedOnce) {
  test::LogCapture log;
  EXPECT_FALSE(animation->Play("Nope"));
  EXPECT_FALSE(animation->Play("Nope"));
  EXPECT_EQ(log.CountContaining("'Nope' could not be played"), 1);

  // Loops every 0.25 s, so the event without a receiver comes due several times within the second
  // but may be logged only once.
  auto loop = std::make_shared<AnimationClip>("Blink", 0.25f, WrapMode::Loop);
  loop->AddEvent(0.1f, "NoSuchMethod");
  animation->AddClip(loop, "Blink");
  animation->Play("Blink");
  host.StepSeconds(1.0);
  EXPECT_EQ(log.CountContaining("'NoSuchMethod'"), 1);
}

TEST_F(LegacyAnimation, SceneEventsPlayAndStopByMessage) {
  // Play and Stop are reached by name here, with the state's name passed as the message's
  // argument.
  object->SendMessage("Play", std::string("Pop"));
  EXPECT_TRUE(animation->IsPlaying("Pop"));
  object->SendMessage("Stop");
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(LegacyAnimation, PlaysItsDefaultClipAutomaticallyWhenEnabledAndNotWhileInactive) {
  SceneObject* sign = SceneObject::Create("Sign");
  // Inactive before the Animation is added, so that `clip` can be set before the component is
  // first enabled.
  sign->SetActive(false);
  sign->AddComponent<animtest::EventRecorder>()->who = "sign";
  auto* signAnimation = sign->AddComponent<Animation>();
  signAnimation->clip = pop;
  host.StepSeconds(1.0);
  EXPECT_TRUE(Calls().empty());
  sign->SetActive(true);
  EXPECT_TRUE(signAnimation->IsPlaying("Pop"));
  host.StepSeconds(0.5);
  // No listener entry, because the FinishListener sits on the fixture's object and messages go
  // only to the object that is animated.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"sign.OnStep", "sign.AnimationFinishedCallback"}));
  // The default clip was never passed to AddClip, yet it counts as a clip and can be asked for by
  // its name.
  EXPECT_EQ(signAnimation->GetClipCount(), 1);
}

}  // namespace

namespace {

// Writes the two update phases into the same list as the clip events. The entries of one frame
// share the same time, so their order in the list is what shows the sequence.
class PhaseMarker : public Component {
  ENGINE_TYPE(PhaseMarker, Component)
 public:
  void Update() override { animtest::Calls().push_back({"marker", "Update", {}, Time::time()}); }
  void LateUpdate() override { animtest::Calls().push_back({"marker", "LateUpdate", {}, Time::time()}); }
};

TEST(AnimationFrameOrder, ClipEventsArriveAfterUpdateAndBeforeLateUpdate) {
  Calls().clear();
  HeadlessHost host({}, 64.0);
  SceneObject* object = SceneObject::Create("Door");
  object->AddComponent<animtest::EventRecorder>();
  object->AddComponent<PhaseMarker>();
  // Exactly one frame long, so the end event falls due in the single frame stepped below.
  auto clip = std::make_shared<AnimationClip>("Open", 1.0f / 64.0f);
  clip->AddEvent(clip->length, "AnimationFinishedCallback");
  auto* animation = object->AddComponent<Animation>();
  animation->AddClip(clip, "Open");
  animation->Play("Open");
  host.StepFrames(1);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"marker.Update", "rec.AnimationFinishedCallback",
                                                 "marker.LateUpdate"}));
}

}  // namespace
