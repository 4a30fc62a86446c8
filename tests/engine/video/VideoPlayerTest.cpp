/*
 * Checks the video player's state, time and events against a headless host stepped at 60 frames a
 * second, so that expected times follow from frame counts. A Recorder subscribes to the player's
 * events and notes the frame of each one, which lets tests check both order and timing.
 * Preparation takes a frame: a fresh Play() starts in the next step at time 0, and playback
 * advances by 1/60 s in the steps after it. That is why many step counts have an extra 1. The last
 * test covers loading clips from JSON descriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoService.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The length is in seconds, and the name is what error messages and the list of failing clips
// refer to.
std::shared_ptr<VideoClip> Clip(const std::string& name, double length, double fps = 30.0) {
  auto clip = std::make_shared<VideoClip>(length, fps);
  clip->SetName(name);
  return clip;
}

// Records each event with the frame it came in.
struct Recorder {
  // Filled in pairs: the frame at an index belongs to the event at the same index.
  std::vector<std::string> events;
  std::vector<int64_t> frames;
  std::string lastError;
  void Watch(VideoPlayer* player) {
    // The callbacks keep a pointer to this Recorder, so it must not be moved after Watch().
    auto note = [this](const char* what) {
      events.push_back(what);
      frames.push_back(Time::frameCount());
    };
    player->PrepareCompleted.Add([note](VideoPlayer*) { note("prepared"); });
    player->Started.Add([note](VideoPlayer*) { note("started"); });
    player->LoopPointReached.Add([note](VideoPlayer*) { note("end"); });
    player->SeekCompleted.Add([note](VideoPlayer*) { note("seeked"); });
    player->ErrorReceived.Add([this, note](VideoPlayer*, std::string message) {
      note("error");
      lastError = std::move(message);
    });
  }
};

class VideoPlayerTest : public ::testing::Test {
 protected:
  VideoPlayer* MakePlayer(std::shared_ptr<VideoClip> clip) {
    auto* player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
    // Set before the first frame, so that playback starts only when a test asks for it.
    player->playOnAwake = false;
    player->clip = std::move(clip);
    recorder.Watch(player);
    return player;
  }
  HeadlessHost host{{}, 60.0};
  Recorder recorder;
};

TEST_F(VideoPlayerTest, PrepareCompletesInALaterFrame) {
  VideoPlayer* player = MakePlayer(Clip("intro", 10));
  host.StepFrames(1);
  player->Prepare();
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_TRUE(recorder.events.empty()) << "nothing is raised inside the call";
  host.StepFrames(1);
  EXPECT_TRUE(player->IsPrepared());
  EXPECT_FALSE(player->IsPlaying());
  // Preparing again when already prepared changes nothing, so a single event remains after five
  // more frames.
  player->Prepare();
  host.StepFrames(5);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"prepared"});
  // One frame ran before the call, so completion falls in frame 2.
  EXPECT_EQ(recorder.frames, std::vector<int64_t>{2});
}

TEST_F(VideoPlayerTest, PlayPreparesFirstThenRunsToTheEndOnce) {
  VideoPlayer* player = MakePlayer(Clip("intro", 1.0));
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  host.StepFrames(1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Time(), 0.0);
  // Brings the host to frame 60 with 59/60 s played, just short of the end. The next frame reaches
  // 1.0 s, so "end" is noted in frame 61.
  host.StepFrames(59);
  EXPECT_TRUE(player->IsPlaying());
  host.StepFrames(1);
  EXPECT_FALSE(player->IsPlaying());
  host.StepFrames(30);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"prepared", "started", "end"}));
  EXPECT_EQ(recorder.frames, (std::vector<int64_t>{1, 1, 61}));
  EXPECT_DOUBLE_EQ(player->Time(), 1.0);
  player->Play();
  EXPECT_EQ(player->Time(), 0.0) << "playing after the end starts over";
}

TEST_F(VideoPlayerTest, ALoopingVideoReachesItsLoopPointEveryPass) {
  VideoPlayer* player = MakePlayer(Clip("water", 0.5));
  player->isLooping = true;
  player->Play();
  // One frame to prepare, three passes of 30 frames for 0.5 s each, and 15 more that lead 0.25 s
  // into the fourth pass.
  host.StepFrames(1 + 30 * 3 + 15);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "end"), 3);
  EXPECT_NEAR(player->Time(), 0.25, 1e-6);
}

TEST_F(VideoPlayerTest, SeekPausedAndPlayAgain) {
  VideoPlayer* player = MakePlayer(Clip("intro", 12.0, 25.0));
  player->Play();
  host.StepFrames(1 + 180);  // 3 s
  EXPECT_NEAR(player->Time(), 3.0, 1e-6);
  // The clip has 25 frames a second, whatever the host's rate: 3 s is frame 75 and 7 s is frame
  // 175.
  EXPECT_EQ(player->Frame(), 75);
  player->Pause();
  player->SetTime(7.0);
  player->Play();
  EXPECT_EQ(player->Frame(), 175);
  // Resuming from a pause needs no new preparation, so all 60 frames count and the time goes from
  // 7 to 8.
  host.StepFrames(60);
  EXPECT_NEAR(player->Time(), 8.0, 1e-6);
  const std::vector<std::string> tail(recorder.events.end() - 2, recorder.events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"seeked", "started"}));
  // Times past the end are held at the length. 12 * 25 would be frame 300, but indices run from 0
  // to 299.
  player->SetTime(100.0);
  EXPECT_EQ(player->Time(), 12.0);
  EXPECT_EQ(player->Frame(), 299) << "the last frame of 300";
  player->SetFrame(50);
  EXPECT_DOUBLE_EQ(player->Time(), 2.0);
  EXPECT_EQ(player->FrameCount(), 300u);
}

TEST_F(VideoPlayerTest, StopRewindsAndDropsThePreparation) {
  VideoPlayer* player = MakePlayer(Clip("intro", 5.0));
  player->Play();
  host.StepFrames(31);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_EQ(player->Time(), 0.0);
  // Pausing an unprepared player prepares it and leaves it paused on the start, without playing.
  player->Pause();
  host.StepFrames(2);
  EXPECT_TRUE(player->IsPrepared());
  EXPECT_TRUE(player->IsPaused());
  EXPECT_FALSE(player->IsPlaying());
}

TEST(VideoPlayerFailure, AFailingClipRaisesTheErrorOncePerAttempt) {
  WorldConfig config;
  // A comma-separated list of clip names that are to fail.
  config.settings["videoFail"] = "IntroChinese,Other";
  HeadlessHost host(config, 60.0);
  Recorder recorder;
  auto* player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
  player->playOnAwake = false;
  player->clip = Clip("IntroChinese", 10);
  recorder.Watch(player);
  player->Play();
  host.StepFrames(1);
  // After a failure, further calls on the same clip raise nothing more; the player waits for
  // Stop() or another clip.
  player->Play();
  player->Prepare();
  host.StepFrames(100);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"error"});
  EXPECT_NE(recorder.lastError.find("IntroChinese"), std::string::npos);
  EXPECT_FALSE(player->IsPrepared());
  EXPECT_FALSE(player->IsPlaying());

  player->Stop();
  player->Play();
  host.StepFrames(1);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"error", "error"})) << "a new attempt after Stop";

  // Assigning a different clip is enough for a new attempt, with no Stop() in between.
  player->clip = Clip("IntroEnglish", 10);
  player->Play();
  host.StepFrames(1);
  EXPECT_TRUE(player->IsPlaying());
  World::Current().Service<VideoService>().SetAllClipsFail(true);
  // Drops the finished preparation, so the next Play() has to prepare again and meets the new
  // setting.
  player->Stop();
  player->Play();
  host.StepFrames(1);
  EXPECT_EQ(recorder.events.back(), "error");
}

TEST_F(VideoPlayerTest, NoClipIsAnError) {
  VideoPlayer* player = MakePlayer(nullptr);
  // The missing clip is reported through the error event, like a clip that fails, and the frame
  // reads -1.
  player->Play();
  host.StepFrames(2);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"error"});
  EXPECT_EQ(player->Frame(), -1);
}

TEST_F(VideoPlayerTest, DisablingStopsAndEnablingPlaysOnAwake) {
  VideoPlayer* player = MakePlayer(Clip("intro", 5.0));
  player->Play();
  host.StepFrames(2);
  ASSERT_TRUE(player->IsPlaying());
  player->SetEnabled(false);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->IsPrepared());
  // Created after the player is disabled, so the one warning counted comes from the refused
  // Play().
  test::LogCapture log;
  player->Play();
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  player->playOnAwake = true;
  player->SetEnabled(true);
  host.StepFrames(1);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, AudioTracksRouteToAudioSources) {
  VideoPlayer* player = MakePlayer(Clip("intro", 5.0));
  auto* source = player->GetSceneObject()->AddComponent<AudioSource>();
  player->audioOutputMode = VideoAudioOutputMode::AudioSource;
  player->SetTargetAudioSource(0, source);
  EXPECT_EQ(player->GetTargetAudioSource(0), source);
  EXPECT_EQ(player->GetTargetAudioSource(1), nullptr);
  EXPECT_TRUE(player->IsAudioTrackEnabled(0));
  player->EnableAudioTrack(0, false);
  EXPECT_FALSE(player->IsAudioTrackEnabled(0));
  // The player does not hand out a destroyed source: the track reads as having none.
  Object::DestroyImmediate(source);
  EXPECT_EQ(player->GetTargetAudioSource(0), nullptr);
}

TEST_F(VideoPlayerTest, TimeIgnoresTheTimeScale) {
  VideoPlayer* player = MakePlayer(Clip("intro", 5.0));
  Time::SetTimeScale(0.0f);
  player->playbackSpeed = 2.0f;
  player->Play();
  // One frame prepares, and the other 30 last 0.5 s, which at double speed is 1.0 s of video. With
  // the time scale at 0, scaled time would leave it at 0.
  host.StepFrames(31);
  EXPECT_NEAR(player->Time(), 1.0, 1e-6);
}

TEST(VideoClip, LoadsAuthoredDescriptions) {
  test::TempDir dir;
  dir.Write("resources/Intro/IntroEnglish.json", R"({"length": 9.5, "frameRate": 24, "width": 1280, "height": 720})");
  dir.Write("resources/Intro/Broken.json", R"({"frameRate": 24})");
  WorldConfig config;
  config.assetsDir = dir.Path();
  HeadlessHost host(config);
  // The path leaves out the resources folder and the extension, and the clip takes its name from
  // the last part.
  auto clip = Resources::Get().Load<VideoClip>("Intro/IntroEnglish");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "IntroEnglish");
  EXPECT_DOUBLE_EQ(clip->Length(), 9.5);
  // 9.5 s at 24 frames a second is 228 frames.
  EXPECT_EQ(clip->FrameCount(), 228u);
  EXPECT_EQ(clip->Width(), 1280);
  test::LogCapture log;
  // A description without a length yields no clip, and the reason goes to the log.
  EXPECT_FALSE(Resources::Get().Load<VideoClip>("Intro/Broken"));
  EXPECT_TRUE(log.Contains("\"length\" is missing"));
  std::string error;
  // A negative length, a frame rate of zero and a width that is not a number are refused one by
  // one.
  for (const char* bad : {R"({"length": -2})", R"({"length": 1, "frameRate": 0})", R"({"length": 1, "width": "big"})"}) {
    EXPECT_FALSE(VideoClip::FromJson(bad, error)) << bad;
  }
}

}  // namespace
