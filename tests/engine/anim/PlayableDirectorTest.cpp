/*
 * Plays a one-second PlayableAsset on a PlayableDirector and checks its time, its state, the event
 * it sends and its stopped and paused notifications. SetUp places the director beside an
 * EventRecorder, which logs into the shared Calls() list, and counts the stops. The tests differ
 * mainly in the wrap mode: by default the end is held, None stops there and Loop starts over.
 */
#include "engine/anim/PlayableDirector.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessHost.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using animtest::Calls;

namespace {

class Cutscenes : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    object = SceneObject::Create("Hut");
    object->AddComponent<animtest::EventRecorder>();
    director = object->AddComponent<PlayableDirector>();
    asset = std::make_shared<PlayableAsset>(1.0);
    asset->events.push_back({0.5f, "OnNote", std::string("door")});
    // The asset is assigned after the component was added, so the director found nothing to play
    // when it woke and waits for Play.
    director->playableAsset = asset;
    director->stopped.Add([this](PlayableDirector*) { ++stops; });
  }

  HeadlessHost host{{}, 64.0};
  SceneObject* object = nullptr;
  PlayableDirector* director = nullptr;
  std::shared_ptr<PlayableAsset> asset;
  int stops = 0;
};

// Held at the end, the director stays at 1.0 and still counts as playing, so no stopped
// notification comes and the event at 0.5 is not sent again.
TEST_F(Cutscenes, PlaysItsDurationSendingItsEventsAndHoldsTheEnd) {
  EXPECT_FALSE(director->IsPrepared());
  director->Play();
  EXPECT_TRUE(director->IsPrepared());
  EXPECT_EQ(director->State(), PlayState::Playing);
  host.StepSeconds(0.25);
  EXPECT_DOUBLE_EQ(director->Time(), 0.25);
  host.StepSeconds(2.0);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_FLOAT_EQ(Calls()[0].time, 0.5f);
  EXPECT_EQ(std::get<std::string>(Calls()[0].arg), "door");
  EXPECT_DOUBLE_EQ(director->Time(), 1.0);
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_EQ(stops, 0);
}

// Stopping by itself has the effects of Stop: time back to 0, no longer prepared, and one
// notification however long the host runs on.
TEST_F(Cutscenes, WithoutExtrapolationItStopsAtTheEndOnce) {
  director->extrapolationMode = DirectorWrapMode::None;
  director->Play();
  host.StepSeconds(3.0);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->State(), PlayState::Paused);
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
  EXPECT_FALSE(director->IsPrepared());
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(Cutscenes, LoopingRepeatsItsEvents) {
  director->extrapolationMode = DirectorWrapMode::Loop;
  director->Play();
  // In 2.75 s the event comes at 0.5, 1.5 and 2.5, and two full loops taken off leave a time of
  // 0.75.
  host.StepSeconds(2.75);
  EXPECT_EQ(Calls().size(), 3u);
  EXPECT_DOUBLE_EQ(director->Time(), 0.75);
}

TEST_F(Cutscenes, PauseHoldsTheTimeAndStopGoesBackToTheStart) {
  int pauses = 0;
  director->paused.Add([&](PlayableDirector*) { ++pauses; });
  director->Play();
  host.StepSeconds(0.25);
  director->Pause();
  host.StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(director->Time(), 0.25);
  EXPECT_EQ(pauses, 1);
  director->Play();  // resumes
  host.StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(director->Time(), 0.75);
  director->Stop();
  // A second Stop on a stopped director notifies nobody.
  director->Stop();
  EXPECT_EQ(stops, 1);
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
  host.StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(Cutscenes, PlaysOnAwakeWhenAuthoredSoAndFollowsItsTimeMode) {
  SceneObject* sign = SceneObject::Create("Sign");
  // The object is inactive while its fields are set, so that waking on activation already finds
  // the asset and the time mode.
  sign->SetActive(false);
  auto* onAwake = sign->AddComponent<PlayableDirector>();
  onAwake->playableAsset = asset;
  onAwake->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  sign->SetActive(true);
  EXPECT_EQ(onAwake->State(), PlayState::Playing);
  EXPECT_EQ(director->State(), PlayState::Paused);  // its asset came after it woke

  director->Play();
  // With the time scale at 0 only the director on unscaled time moves. Both play the same asset,
  // each with its own time.
  Time::SetTimeScale(0);
  host.StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
  EXPECT_DOUBLE_EQ(onAwake->Time(), 0.5);
}

}  // namespace
