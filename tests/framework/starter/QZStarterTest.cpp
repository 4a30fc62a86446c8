/*
 * Runs the splash scene in simulated time and checks its way from the intro to its release. Start
 * builds a fresh world, boots a build list of two scenes and notes the clock when the second one
 * loads; tests then step the clock and read the player, the images and the log. The splash plays a
 * video or falls back to a static logo, loads the next scene beside itself and waits. A release
 * makes it fade out and unload. Expected times carry tolerances because the clock moves in frames
 * of 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/video/VideoPlayer.h"
#include "framework/FrameworkTypes.h"
#include "framework/starter/QZStarter.h"
#include "support/LogCapture.h"
#include "engine/scene/ObjectFinder.h"

using QZ::Starter::QZStarter;
using QZ::Starter::QZStarterPlayer;
using QZ::Starter::QZStarterVideo;
using State = QZ::Starter::QZStarter::QZStarterState;

namespace {

// As a base class it is constructed before the fixture's members, so the types are known before
// any scene is loaded. It runs for each test, which means that both registrations are repeated
// within one process.
struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
  }
};

// The shipped splash scene, followed in the build list by an empty scene built in code, at 50 frames
// a second.
class QZStarterTest : public ::testing::Test, private Registered {
 protected:
  void Start(std::map<std::string, std::string> settings = {}, bool deepLink = false) {
    engine::WorldConfig config;
    config.settings = std::move(settings);
    // The old world is torn down before the new one is built, so the two do not overlap when a
    // test calls Start in a loop.
    host.reset();
    host = std::make_unique<engine::HeadlessHost>(config, 50.0);
    engine::World& world = host->GetWorld();
    world.Scenes().SetBuildList({"QZStarter", "Next"});
    world.Scenes().RegisterScene("Next", [](engine::Scene) { engine::SceneObject::Create("NextRoot"); });
    // Added before Boot so that no load can slip past. The time is the world's own clock, which
    // starts anew with each host.
    world.Scenes().SceneLoaded.Add([this](engine::Scene scene, engine::LoadSceneMode) {
      if (scene.Name() == "Next") nextLoadedAt = host->GetWorld().GetClock().time;
    });
    // Has to sit between creating the host and booting: the splash looks for a pending link as it
    // starts up.
    if (deepLink) engine::StoredSettings::SetString("AccessPointKey", "Shop");
    ASSERT_TRUE(world.Boot());
    splash = QZStarter::Instance();
    ASSERT_NE(splash, nullptr);
  }
  engine::VideoPlayer* Player() const {
    // Uses the found object without a check, so it may be called only while the splash scene is
    // loaded.
    return engine::ObjectFinder::Find("QZStarter/Video")->GetComponent<engine::VideoPlayer>();
  }
  QZStarterVideo* Video() const { return engine::ObjectFinder::Find("QZStarter/Video")->GetComponent<QZStarterVideo>(); }
  float Alpha(const char* path) const {
    engine::SceneObject* object = engine::ObjectFinder::Find(path);
    // A missing object gives -1, outside the range of real alpha values, so a check fails with a
    // readable number instead of crashing.
    return object ? object->GetComponent<engine::Image>()->RendererColor().a : -1.0f;
  }

  test::LogCapture log;
  std::unique_ptr<engine::HeadlessHost> host;
  // Dangles once the splash scene is unloaded; after a release, ask IsPresent() instead.
  QZStarter* splash = nullptr;
  // Negative means not loaded yet. Start does not reset it, so a test that starts several times
  // must do so itself.
  double nextLoadedAt = -1;
};

TEST_F(QZStarterTest, TheVideoPlaysToItsEndAndThenTheNextSceneLoadsUnderneath) {
  Start();
  EXPECT_EQ(splash->State(), State::Busy);
  EXPECT_TRUE(log.Contains("Playing intro video."));
  // The clip ends near 8 seconds: at 7.9 it still plays, and at 8.2 the player is off and the load
  // has begun.
  host->StepSeconds(7.9);
  EXPECT_TRUE(Player()->IsPlaying());
  EXPECT_FALSE(log.Contains("Loading the next scene."));
  host->StepSeconds(0.3);
  EXPECT_TRUE(log.Contains("Loading the next scene."));
  EXPECT_FALSE(Player()->Enabled());
  host->StepFrames(3);
  EXPECT_GT(nextLoadedAt, 8.0);
  // The next scene is added beside the splash and does not replace it, so the splash can cover it
  // until someone releases it.
  EXPECT_TRUE(engine::World::Current().Scenes().GetSceneByName("QZStarter").IsLoaded());
  EXPECT_EQ(splash->State(), State::Idle);
  EXPECT_TRUE(log.Contains("Loading completed. Waiting to be released."));
  EXPECT_FALSE(log.Contains("static logo"));
}

TEST_F(QZStarterTest, OldDevicesAFailedVideoAndAPauseDuringTheVideoShowTheLogoFor52Seconds) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> settings;
    bool pauseAtOneSecond;
    double logoStart;  // when the logo starts fading in
  };
  // The logo starts at once when the video is ruled out beforehand, two frames later (0.04
  // seconds) when the player reports an error, and at the moment of the pause when playback is
  // interrupted.
  const Case cases[] = {
      {"API level 18", {{"api-level", "18"}}, false, 0.0},
      {"a video error", {{"videoFail", "all"}}, false, 0.04},
      {"a pause while playing", {}, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nextLoadedAt = -1;
    Start(c.settings);
    if (c.pauseAtOneSecond) {
      host->StepSeconds(1.0);
      ASSERT_TRUE(Video()->CanBeInterrupted());
      host->GetWorld().SetPaused(true);
      // Resumed without a frame in between: the pause itself is enough to drop the video, however
      // short it is.
      host->GetWorld().SetPaused(false);
      host->StepFrames(2);
      EXPECT_FALSE(Player()->IsPlaying());
      EXPECT_TRUE(log.Contains("Falling back to static logo."));
    }
    // Half way through the fade-in, held, then half way out.
    host->StepSeconds(c.logoStart + 0.8 - host->GetWorld().GetClock().time);
    // The checks fall 0.8, 2.8 and 4.4 seconds after the logo starts. They fit a fade-in of 1.6
    // seconds, a hold of 2.0 and a fade-out of 1.6, which add up to the 5.2 expected for the load.
    // For the paused case, starting at 1.0, the next scene is due at 6.2.
    EXPECT_NEAR(Alpha("QZStarter/Canvas/LogoEnglish"), 0.5f, 0.05f);
    host->StepSeconds(2.0);
    EXPECT_NEAR(Alpha("QZStarter/Canvas/LogoEnglish"), 1.0f, 1e-4f);
    host->StepSeconds(1.6);
    EXPECT_NEAR(Alpha("QZStarter/Canvas/LogoEnglish"), 0.5f, 0.05f);
    EXPECT_LT(nextLoadedAt, 0.0);
    host->StepSeconds(1.0);
    EXPECT_NEAR(nextLoadedAt, c.logoStart + 5.2, 0.1);
    EXPECT_FALSE(engine::ObjectFinder::Find("QZStarter/Canvas/LogoEnglish")->GetComponent<engine::Image>()->Enabled());
  }
}

TEST_F(QZStarterTest, APauseBeforeThePreparationOrAfterTheEndKeepsTheVideo) {
  Start();
  // Preparation takes until the next frame: paused on the first frame, there is nothing to interrupt.
  host->GetWorld().SetPaused(true);
  // No frame has run since Start, so the player is still preparing and the pause finds nothing to
  // interrupt.
  host->GetWorld().SetPaused(false);
  host->StepSeconds(2.0);
  EXPECT_TRUE(Player()->IsPlaying());
  // Brings the total to 8.2 seconds, just past the end of the clip, so the next pause meets a
  // video that has already finished.
  host->StepSeconds(6.2);
  ASSERT_TRUE(log.Contains("Loading the next scene."));
  host->GetWorld().SetPaused(true);
  host->StepFrames(2);
  EXPECT_FALSE(log.Contains("static logo"));
}

TEST_F(QZStarterTest, APendingDeepLinkSkipsTheIntroAndLoadsTheNextSceneAtOnce) {
  Start({}, true);
  // Logged before any frame is stepped, so the decision to skip is taken during boot.
  EXPECT_TRUE(log.Contains("Skipping intro video due to deep links."));
  EXPECT_TRUE(log.Contains("Loading the next scene."));
  EXPECT_FALSE(log.Contains("Playing intro video."));
  host->StepFrames(3);
  // The lower bound rules out the -1 that stands for not loaded; the upper one allows five frames.
  EXPECT_GE(nextLoadedAt, 0.0);
  EXPECT_LT(nextLoadedAt, 0.1);
  EXPECT_FALSE(Player()->IsPlaying());
  // The splash only reads the link; whoever runs the access points deletes it.
  EXPECT_TRUE(engine::StoredSettings::HasKey("AccessPointKey"));
}

TEST_F(QZStarterTest, SkipJumpsToSevenSecondsOnlyInsideTheFirstSeven) {
  Start();
  QZStarterPlayer* player = splash->player.Get();
  host->StepFrames(1);
  player->Skip();  // not playing yet
  host->StepSeconds(3.0);
  player->Skip();
  host->StepFrames(1);
  // About 3 seconds had played, so reaching 7.0 within one frame can only come from the jump.
  EXPECT_NEAR(Player()->Time(), 7.0, 0.05);
  EXPECT_TRUE(log.Contains("Skipping video."));
  host->StepSeconds(0.2);
  const double after = Player()->Time();
  player->Skip();
  host->StepFrames(1);
  // Playback is at about 7.2 by now. One ordinary frame adds 0.02, while another jump to 7.0 would
  // move it back by far more than the tolerance.
  EXPECT_NEAR(Player()->Time(), after + 0.02, 0.03);
  // Of the three calls, the one before playback and the one after 7 seconds are ignored without
  // logging.
  EXPECT_EQ(log.CountContaining("Skipping video."), 1);
}

TEST_F(QZStarterTest, APortraitScreenGetsAVideoBandAndTheDeviceLanguageChoosesTheClip) {
  struct Case {
    const char* screen;
    const char* language;
    float height, y;
    const char* clip;
  };
  // The portrait band is centred: 0.0921875 below, 0.815625 of video and 0.0921875 above make 1.
  // On 1920 pixels that is 177, 1566 and 177. A square screen counts as not portrait, and both
  // Chinese variants share one clip.
  const Case cases[] = {
      {"1080x1920", "ChineseTraditional", 0.815625f, 0.0921875f, "IntroChinese"},
      {"1920x1080", "EnglishGB", 1.0f, 0.0f, "IntroEnglish"},
      {"1080x1080", "ChineseSimplified", 1.0f, 0.0f, "IntroChinese"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Start({{"screen", c.screen}, {"language", c.language}});
    const engine::Rect rect = Video()->videoCamera->rect;
    EXPECT_NEAR(rect.height, c.height, 1e-5f);
    EXPECT_NEAR(rect.y, c.y, 1e-5f);
    EXPECT_EQ(Player()->clip->Name(), c.clip);
  }
}

TEST_F(QZStarterTest, AReleaseWaitsForTheLoadFadesOutUnloadsOnceAndTellsEachListenerOnce) {
  Start();
  int early = 0, late = 0, started = 0;
  // This event is reached without an instance, so it can be used after the splash is gone, while
  // OnReleaseStart belongs to the splash object.
  QZStarter::onReleaseComplete().Add([&early] { ++early; });
  splash->OnReleaseStart.Add([&started] { ++started; });
  host->StepSeconds(1.0);
  splash->Release();
  // The second request changes nothing except for the log message; the pending release still runs
  // once.
  splash->Release();
  EXPECT_TRUE(log.Contains("Release is already pending."));
  EXPECT_TRUE(splash->IsReleasePending());
  host->StepSeconds(6.0);
  // At 7 seconds the video is still running, so the release requested at 1 second stays pending.
  EXPECT_EQ(started, 0);  // still loading the next scene
  host->StepSeconds(2.0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(splash->State(), State::Releasing);
  // At 9 seconds the fade has begun but not finished. The range is wide because its exact start
  // depends on when the load completed.
  const float fading = Alpha("QZStarter/Canvas/Background");
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 0.6f);
  host->StepSeconds(1.0);
  EXPECT_TRUE(log.Contains("Release complete."));
  EXPECT_FALSE(QZStarter::IsPresent());
  EXPECT_FALSE(engine::World::Current().Scenes().GetSceneByName("QZStarter").IsLoaded());
  EXPECT_TRUE(engine::World::Current().Scenes().GetSceneByName("Next").IsLoaded());
  EXPECT_NE(engine::ObjectFinder::Find("EventSystem"), nullptr);  // the game inherits it
  // Added after the release is over: it is not called retroactively, and no second release follows
  // to reach it.
  QZStarter::onReleaseComplete().Add([&late] { ++late; });
  host->StepSeconds(1.0);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST_F(QZStarterTest, ASecondSplashStaysInert) {
  Start();
  // Additive loading keeps the first splash alive next to the copy, so both compete for
  // Instance().
  engine::World::Current().Scenes().LoadScene("QZStarter", engine::LoadSceneMode::Additive);
  host->StepFrames(2);
  EXPECT_EQ(QZStarter::Instance(), splash);
  // The copy must stop before its own initialisation, since a second message would mean a second
  // intro and a second load of the next scene.
  EXPECT_EQ(log.CountContaining("Initializing."), 1);
}

}  // namespace
