/*
 * Drives AudioSource through a headless host at a fixed 60 frames a second, so playback times turn
 * into exact frame counts. Tests create a source, change its state, step the host and read back
 * its time or whether it still plays. The clips carry a length but no sound data. Time scale and
 * the listener's pause and volume are set through static calls, so they act on the whole engine
 * rather than on one source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Clip(double seconds) { return std::make_shared<AudioClip>(seconds, 44100, 1); }

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clip is assigned after the component is added, so play-on-awake finds nothing to start and
  // a test decides when playback begins.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
    auto* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    return source;
  }
  // Frames stepped until the source stops, up to `limit`.
  int FramesUntilStopped(AudioSource* source, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      host.StepFrames(1);
      if (!source->IsPlaying()) return frame;
    }
    // Still playing at the limit; -1 can't match an expected frame count, so the caller's check
    // fails instead of looping forever.
    return -1;
  }
  // Must stay above the world reference, which is initialized from it.
  HeadlessHost host{{}, 60.0};
  World& world = host.GetWorld();
};

TEST_F(AudioSourceTest, PlayingEndsAfterTheLengthDividedByThePitch) {
  struct Case {
    double length;
    float pitch;
    int frames;  // at 60 frames a second
  };
  // Frames are length / pitch * 60, so half a second at half pitch takes 0.5 / 0.5 * 60 = 60.
  for (const Case& c : std::vector<Case>{{1.0, 1.0f, 60}, {1.0, 2.0f, 30}, {0.5, 0.5f, 60}, {0.25, 1.0f, 15}}) {
    AudioSource* source = MakeSource(Clip(c.length));
    source->pitch = c.pitch;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(FramesUntilStopped(source), c.frames) << c.length << " s at pitch " << c.pitch;
    EXPECT_EQ(source->Time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, ALoopingClipNeverEndsAndItsTimeWraps) {
  AudioSource* source = MakeSource(Clip(0.5));
  source->loop = true;
  source->Play();
  // 600 frames are 10 seconds, or 20 passes of the clip. The time must wrap before it is seen to
  // reach 0.5, and 15 more frames leave it at 0.25.
  for (int i = 0; i < 600; ++i) {
    host.StepFrames(1);
    ASSERT_TRUE(source->IsPlaying()) << "frame " << i;
    ASSERT_LT(source->Time(), 0.5f);
  }
  host.StepFrames(15);
  EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsInRealTime) {
  // Scaled time stands still, so both the delay and the playback after it have to run on unscaled
  // time.
  Time::SetTimeScale(0.0f);
  AudioSource* source = MakeSource(Clip(0.25));
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->IsPlaying()) << "a scheduled source counts as playing";
  host.StepFrames(30);
  EXPECT_EQ(source->Time(), 0.0f);
  EXPECT_TRUE(source->IsPlaying());
  // The delay used up the first 30 frames. These 6 play 0.1 s of a 15-frame clip, which leaves 9.
  host.StepFrames(6);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
  EXPECT_EQ(FramesUntilStopped(source), 9);
}

// Starts its source from inside a frame, during the second one, to show whether that frame's own
// duration is counted as played.
class PlaysInUpdate : public Component {
  ENGINE_TYPE(PlaysInUpdate, Component)
 public:
  AudioSource* source = nullptr;
  void Update() override {
    if (source && !source->IsPlaying() && Time::frameCount() == 2) source->Play();
  }
};

TEST_F(AudioSourceTest, PlaybackStartedInAFrameCountsFromTheNextFrame) {
  AudioSource* source = MakeSource(Clip(1.0));
  source->GetSceneObject()->AddComponent<PlaysInUpdate>()->source = source;
  host.StepFrames(2);
  ASSERT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  host.StepFrames(1);
  EXPECT_NEAR(source->Time(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeStopRewindsAndPlayRestarts) {
  AudioSource* source = MakeSource(Clip(1.0));
  source->Play();
  host.StepFrames(30);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // Paused at 0.5 s, the source must ignore these frames and still have 30 left after UnPause.
  host.StepFrames(100);
  EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
  source->UnPause();
  EXPECT_EQ(FramesUntilStopped(source), 30);
  source->Play();
  host.StepFrames(12);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  // Stop put the time back to 0, so this sets a new starting point: 0.25 s remain, or 15 frames.
  source->SetTime(0.75f);
  source->Play();
  EXPECT_EQ(FramesUntilStopped(source), 15) << "a time set while stopped is where play starts";
}

TEST_F(AudioSourceTest, OneShotsPlayAlongsideAndKeepTheSourceBusy) {
  AudioSource* source = MakeSource(nullptr);
  test::LogCapture log;
  // A missing one-shot clip is reported as an error and must not count as a playing one-shot.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  source->pitch = 2.0f;
  source->PlayOneShot(Clip(0.5));
  source->PlayOneShot(Clip(1.0), 0.5f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->OneShotCount(), 2);
  // At pitch 2 the shots last 15 and 30 frames, so the first has ended here and the second keeps
  // the source busy for 15 more.
  host.StepFrames(15);
  EXPECT_EQ(source->OneShotCount(), 1);
  EXPECT_EQ(FramesUntilStopped(source), 15);
  source->Play();
  EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing to play";
}

TEST_F(AudioSourceTest, TheListenerPausesEverySourceButThoseThatIgnoreIt) {
  AudioSource* held = MakeSource(Clip(1.0));
  AudioSource* free = MakeSource(Clip(1.0));
  free->ignoreListenerPause = true;
  held->Play();
  free->Play();
  AudioListener::SetPause(true);
  host.StepFrames(30);
  EXPECT_EQ(held->Time(), 0.0f);
  // A source held by the listener still reports that it is playing, unlike one stopped by its own
  // Pause.
  EXPECT_TRUE(held->IsPlaying());
  EXPECT_NEAR(free->Time(), 0.5f, 1e-4f);
  AudioListener::SetPause(false);
  host.StepFrames(30);
  EXPECT_NEAR(held->Time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, EffectiveVolumeTakesMuteAndTheListenerVolume) {
  AudioSource* source = MakeSource(Clip(1.0));
  source->volume = 0.8f;
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.4f);
  // Source volume is capped at 1 before the listener's 0.5 is applied, giving 0.5 and not 1.5.
  source->volume = 3.0f;
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);
  source->mute = true;
  EXPECT_EQ(source->EffectiveVolume(), 0.0f);
  AudioListener::SetVolume(2.0f);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeDisablingStopsAndDisabledSourcesRefuse) {
  AudioSource* source = MakeSource(Clip(1.0));
  EXPECT_FALSE(source->IsPlaying()) << "the clip came after the source was enabled";
  source->SetEnabled(false);
  test::LogCapture log;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  // Now the clip is present, so enabling starts it without a call to Play; play-on-awake is on by
  // default.
  source->SetEnabled(true);
  EXPECT_TRUE(source->IsPlaying());
  source->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Turned off before reactivating, which also shows that a source stopped by deactivation doesn't
  // resume by itself.
  source->playOnAwake = false;
  source->GetSceneObject()->SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  AudioSource* source = MakeSource(Clip(1.0));
  source->Play();
  host.StepFrames(1);
  // The old clip has played one frame of its 60, so the stop seen after the next step comes from
  // the swap and not from reaching the end. The new clip doesn't start by itself.
  source->clip = Clip(5.0);
  host.StepFrames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesAreDropped) {
  AudioSource* source = MakeSource(Clip(1.0));
  source->Play();
  // Destroyed while its clip has nearly all its length left. Stepping on must cope with the lost
  // source, and a new one must still play its normal 0.1 * 60 = 6 frames.
  Object::Destroy(source->GetSceneObject());
  host.StepFrames(3);
  AudioSource* next = MakeSource(Clip(0.1));
  next->Play();
  EXPECT_EQ(FramesUntilStopped(next), 6);
}

}  // namespace
