/*
 * Drives the farm's page-turning scene loader through whole transitions in a headless world and
 * checks what it leaves behind. The main fixture registers small scenes that each hold a main
 * camera and a named ground object, loads "Start", and gives the tests helpers that request a
 * scene and step frames until the loader reports itself idle. The loader object and its page are
 * gone by then, so tests that look at the page hook handlers on the loader's static events and
 * sample it mid-transition. A second fixture enters a scene with or without a main camera and
 * travels from there to "empty".
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "framework/FrameworkTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/CameraCapture.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MusicPlayer.h"
#include "game/foundation/shell/Page.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"
#include "engine/scene/ObjectFinder.h"

using namespace engine;
using test::LogCapture;
using farm::FarmLoader;
using test::LogCapture;
using State = farm::FarmLoader::State;

namespace {

// Both fixtures call this from their constructor body, when their host member already exists, and
// before they load a scene. A new fixture is built for each test, so these four calls are repeated
// within one test process.
void RegisterTypes() {
  RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  QZ::RegisterFrameworkTypes();
  farm::RegisterFoundationTypes();
}

// The name matters as well as the tag: the photograph test looks up "Main Camera" and expects the
// capture component on that very object.
void MainCamera() {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
}

bool SceneLoaded(const std::string& name) { return World::Current().Scenes().GetSceneByName(name).IsLoaded(); }

// The shipped loader and "empty" scenes between game scenes built here, each with a main camera.
class FarmLoaderTest : public ::testing::Test {
 protected:
  FarmLoaderTest() {
    RegisterTypes();
    SceneManager& scenes = host.GetWorld().Scenes();
    for (const char* name : {"Start", "IntroScene", "MapScreen", "FarmScreen", "Bread", "Jam", "Honey", "Eggs", "Salad",
                             "Milk"}) {
      // The builder captures a pointer to a string literal by value, so the pointer is still valid
      // when the scene is built long after this loop has ended. The ground object gives a test
      // something to look up when it checks that a scene's contents went away.
      scenes.RegisterScene(name, [name](Scene) {
        MainCamera();
        SceneObject::Create(std::string(name) + " ground");
      });
    }
    scenes.LoadScene("Start");
    host.StepFrames(1);
  }

  // Steps until the loader is idle and returns false if the limit of 10.0 is reached first, which
  // is why callers assert on the result. The extra frame gives objects destroyed at the end of the
  // transition time to go, since tests then expect to find no "FarmLoader".
  bool RunToEnd() {
    const bool ended = host.StepUntil([] { return !FarmLoader::IsLoading(); }, 10.0);
    host.StepFrames(1);
    return ended;
  }
  // Call this while the loader is idle. During a transition the request would be ignored, and this
  // would wait for the running one instead.
  bool Transition(const std::string& scene) {
    FarmLoader::LoadScene(scene);
    return RunToEnd();
  }
  // Finds the loader by its object name and returns null when there is no loader or no page. The
  // tests call it from event handlers, because after a transition the loader object can no longer
  // be found.
  static farm::Page* LivePage() {
    SceneObject* root = ObjectFinder::Find("FarmLoader");
    FarmLoader* loader = root ? root->GetComponent<FarmLoader>() : nullptr;
    return loader ? loader->turningPage.Get() : nullptr;
  }
  // Reads the settings file itself, because a value set in memory would be visible through
  // StoredSettings whether or not it had been saved. Parsing is told not to throw: malformed text
  // gives a discarded value, for which contains returns false.
  static bool SavedOnDisk(const std::string& key) {
    std::ifstream file(World::Current().Service<StoredSettingsService>().Store().FilePath());
    if (!file) return false;
    return nlohmann::json::parse(file, nullptr, false).contains(key);
  }

  // 50 frames per second makes a frame 0.02 s long, so the frame counts in these tests convert
  // directly: 20 frames are 0.4 s.
  HeadlessHost host{WorldConfig{}, 50.0};
};

// Each of the six events records a step and sets its own settings key. Which keys have reached the
// disk afterwards tells when the save took place: after "sequence" and before "out".
TEST_F(FarmLoaderTest, OneTransitionRaisesTheSixStepsInOrderAndSavesOnceAsThePageTurnsAway) {
  test::LogCapture log;
  // State and loading are sampled inside the handler, so they show what a subscriber sees at the
  // moment the event is raised.
  struct Step {
    std::string name;
    State state;
    bool loading;
  };
  std::vector<Step> steps;
  const std::vector<std::pair<std::string, FarmLoader::EventHandler*>> events = {
      {"start", &FarmLoader::OnStartLoadSequence()},
      {"in", &FarmLoader::OnLoadAnimationInComplete()},
      {"additional", &FarmLoader::OnLoadAdditionalScenes()},
      {"next screen", &FarmLoader::OnWaitForNextScreen()},
      {"sequence", &FarmLoader::OnLoadSequenceComplete()},
      {"out", &FarmLoader::OnLoadAnimationOutComplete()}};
  for (const auto& [name, event] : events) {
    // The init-capture copies the name, because a structured binding cannot be captured directly
    // in C++17 and the loop's reference should not outlive the iteration. The steps vector is
    // captured by reference and must exist until the transition ends.
    event->Add([&steps, name = name](FarmLoader* loader) {
      EXPECT_NE(loader, nullptr);
      steps.push_back({name, FarmLoader::GetLoadingScene(), FarmLoader::IsLoading()});
      // A mark per step: only those set before the page starts turning away reach the disk.
      StoredSettings::SetInt("step " + name, 1);
    });
  }

  FarmLoader::LoadScene("MapScreen");
  // Checked before any frame is stepped: LoadScene changes the state within the call itself.
  EXPECT_TRUE(FarmLoader::IsLoading());
  EXPECT_EQ(FarmLoader::GetLoadingScene(), State::StartedLoading);
  ASSERT_TRUE(RunToEnd());

  ASSERT_EQ(steps.size(), 6u);
  const std::vector<std::string> order = {"start", "in", "additional", "next screen", "sequence", "out"};
  const std::vector<State> states = {State::StartedLoading, State::LoadingEmpty, State::LoadingAdditional,
                                     State::WaitingForNextScreen, State::WaitingForNextScreen, State::Idle};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].name);
    EXPECT_EQ(steps[i].name, order[i]);
    // With six steps, index 4 gives 5 < 6, still loading, and index 5 gives 6 < 6, idle. The
    // loader therefore has to clear its loading state before it raises the last event, so that a
    // handler of it sees an idle loader.
    EXPECT_EQ(steps[i].loading, i + 1 < steps.size());
  }
  EXPECT_EQ(steps[1].state, State::LoadingEmpty);
  EXPECT_FALSE(steps[5].loading);
  for (const char* saved : {"step start", "step in", "step additional", "step next screen", "step sequence"}) {
    EXPECT_TRUE(SavedOnDisk(saved)) << saved;
  }
  EXPECT_FALSE(SavedOnDisk("step out"));

  EXPECT_EQ(FarmLoader::GetLoadingScene(), State::Idle);
  EXPECT_EQ(FarmLoader::NextScene(), "MapScreen");
  // "Start" was loaded through the scene manager and not through the loader, so it does not count
  // as a last scene. The second transition below is the first one with a predecessor to report.
  EXPECT_EQ(FarmLoader::LastScene(), "");
  EXPECT_TRUE(SceneLoaded("MapScreen"));
  EXPECT_FALSE(SceneLoaded("Start"));
  // The "empty" scene stands between the old scene and the new one and must be unloaded again by
  // the end.
  EXPECT_FALSE(SceneLoaded("empty"));
  EXPECT_EQ(ObjectFinder::Find("FarmLoader"), nullptr);
  EXPECT_EQ(ObjectFinder::Find("Start ground"), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_EQ(log.Count(LogType::Warning), 0);

  ASSERT_TRUE(Transition("FarmScreen"));
  EXPECT_EQ(FarmLoader::NextScene(), "FarmScreen");
  EXPECT_EQ(FarmLoader::LastScene(), "MapScreen");
}

// Tries three ways of asking, by scene name, by minigame value and by the map road, at four
// moments of one transition: after 20, 40, 60 and 80 frames, which is 0.4 to 1.6 s. The transition
// has to last beyond 1.6 s for this to hold; with an idle loader the request for "Milk" would
// start a transition of its own.
TEST_F(FarmLoaderTest, ASecondRequestDuringATransitionChangesNothing) {
  FarmLoader::LoadScene("Bread");
  for (int frame = 0; frame < 80; frame += 20) {
    host.StepFrames(20);
    SCOPED_TRACE(frame);
    const State state = FarmLoader::GetLoadingScene();
    FarmLoader::LoadScene("Milk");
    FarmLoader::LoadScene(farm::MinigameTypes::Jam);
    FarmLoader::LoadMapScreen();
    EXPECT_EQ(FarmLoader::GetLoadingScene(), state);
    EXPECT_EQ(FarmLoader::NextScene(), "Bread");
    EXPECT_EQ(FarmLoader::LastScene(), "");
  }
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(SceneLoaded("Bread"));
  EXPECT_FALSE(SceneLoaded("Milk"));
  EXPECT_FALSE(SceneLoaded("MapScreen"));
}

// Steps one frame at a time so that the change of state is pinned to a single frame. If the start
// event is raised in frame 2, the loader must be waiting for the last screen's photograph in frame
// 3.
TEST_F(FarmLoaderTest, ThePhotographIsRequestedOneFrameAfterTheStartWhenNobodyWaves) {
  int64_t startFrame = -1;
  FarmLoader::OnStartLoadSequence().Add([&](FarmLoader*) { startFrame = host.GetWorld().GetClock().frameCount; });
  FarmLoader::LoadScene("FarmScreen");
  int64_t requestFrame = -1;
  // The bound on the frame count ends the loop if the state is never seen; requestFrame then stays
  // at -1 and the comparison below fails.
  while (requestFrame < 0 && host.GetWorld().GetClock().frameCount < 100) {
    host.StepFrames(1);
    if (FarmLoader::GetLoadingScene() == State::WaitingForLastScreen) {
      requestFrame = host.GetWorld().GetClock().frameCount;
    }
  }
  ASSERT_GE(startFrame, 0);
  EXPECT_EQ(requestFrame, startFrame + 1);
  // The scene builders add no CameraCapture, yet by now there is one, and it sits on the scene's
  // main camera object.
  farm::CameraCapture* capture = farm::CameraCapture::Instance();
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(capture->GetSceneObject(), ObjectFinder::Find("Main Camera"));
  ASSERT_TRUE(RunToEnd());
}

// The waving count is shared static state that handlers change through a reference. The loader
// stays in WaitingForAnimals while the count is above zero: 2 and 1 both hold it, and 0 lets it go
// within one frame.
TEST_F(FarmLoaderTest, WavingCharactersHoldTheLoaderUntilTheyCountThemselvesOut) {
  // Two characters start waving when they hear of the change, as the farm's animals do.
  FarmLoader::OnStartLoadSequence().Add([](FarmLoader*) { FarmLoader::NumberOfAnimalsWaving() += 2; });
  FarmLoader::LoadScene("FarmScreen");
  // Three seconds is longer than the 2.5 s that the test at the end allows for a whole transition
  // with a camera, so a loader still waiting here is held by the count and is not just slow.
  host.StepSeconds(3.0);
  EXPECT_EQ(FarmLoader::GetLoadingScene(), State::WaitingForAnimals);
  EXPECT_TRUE(SceneLoaded("Start"));
  FarmLoader::NumberOfAnimalsWaving() -= 1;
  host.StepFrames(2);
  EXPECT_EQ(FarmLoader::GetLoadingScene(), State::WaitingForAnimals);
  FarmLoader::NumberOfAnimalsWaving() -= 1;
  host.StepFrames(1);
  EXPECT_EQ(FarmLoader::GetLoadingScene(), State::WaitingForLastScreen);
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(SceneLoaded("FarmScreen"));
}

// No two neighbouring cases expect the same music, so music left over from the transition before
// cannot pass for the right one. The choice made by MusicFor and the type the player reports are
// checked separately.
TEST_F(FarmLoaderTest, EachSceneGetsItsMusicWhenThePageCoversTheScreen) {
  const std::vector<std::pair<std::string, farm::MusicType>> cases = {
      {"MapScreen", farm::MusicType::Map},     {"FarmScreen", farm::MusicType::Farm},
      {"Bread", farm::MusicType::Minigame},   {"IntroScene", farm::MusicType::Map},
      {"Salad", farm::MusicType::Minigame},   {"FarmScreen", farm::MusicType::Farm}};
  for (const auto& [scene, music] : cases) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Transition(scene));
    EXPECT_EQ(FarmLoader::MusicFor(scene), music);
    EXPECT_EQ(farm::MusicPlayer::Instance()->CurrentMusicType(), music);
  }
}

// The order of the cases matters. The backdrop for "FarmScreen" keeps the last good, so "Milk" has
// to come directly before it.
TEST_F(FarmLoaderTest, TheBackdropShowsTheGoodOfTheMinigameBeingLoaded) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Bread", "Bread"}, {"Jam", "Jam"}, {"Honey", "Honey"}, {"Eggs", "Eggs"}, {"Salad", "Salad"}, {"Milk", "Milk"},
      // Back to the farm yard the backdrop keeps the good just made.
      {"FarmScreen", "Milk"}};
  for (const auto& [scene, good] : cases) {
    SCOPED_TRACE(scene);
    std::vector<std::string> tilePictures;
    std::string dancing;
    bool dancingPlays = false;
    // The token is kept so that the handler can be removed at the end of the iteration. It writes
    // to locals of this iteration through references, which would dangle if it ran again during
    // the next transition.
    auto token = FarmLoader::OnLoadAnimationInComplete().Add([&](FarmLoader*) {
      farm::Page* page = LivePage();
      // A failed assertion returns from the lambda only. The test body then notices it through the
      // size check on the tile pictures.
      ASSERT_NE(page, nullptr);
      for (const auto& tile : page->background->tiles) {
        auto* renderer = tile ? tile->GetComponent<VectorRenderer>() : nullptr;
        // A missing tile, renderer or asset is recorded as an empty string, so the count stays
        // right and the comparison of names is what fails.
        tilePictures.push_back(renderer && renderer->asset ? renderer->asset->Name() : "");
      }
      for (const auto& object : page->loaderAnimation->animators) {
        // Names of all active dancers are joined, so a second active one shows up too: "Bread" and
        // "Jam" together would give "BreadJam", which equals no good.
        if (object->ActiveSelf()) dancing += object->Name();
      }
    });
    // Whether the dancer plays is sampled one event later than the pictures, at the third of the
    // six steps.
    auto playing = FarmLoader::OnLoadAdditionalScenes().Add([&](FarmLoader*) {
      farm::Page* page = LivePage();
      dancingPlays = page && page->loaderAnimation->animator && page->loaderAnimation->animator->IsPlaying();
    });
    ASSERT_TRUE(Transition(scene));
    FarmLoader::OnLoadAnimationInComplete().Remove(token);
    FarmLoader::OnLoadAdditionalScenes().Remove(playing);
    // The backdrop is a grid of 12 by 7 tiles, 84 in all.
    ASSERT_EQ(tilePictures.size(), 12u * 7u);
    for (const std::string& picture : tilePictures) EXPECT_EQ(picture, good);
    EXPECT_EQ(dancing, good);
    EXPECT_TRUE(dancingPlays);
  }
}

TEST_F(FarmLoaderTest, ThePageIsFittedToTheOverlayViewAndMirrored) {
  Vector3 scale;
  // The scale is copied out in the handler because the page no longer exists when Transition
  // returns.
  FarmLoader::OnLoadAnimationInComplete().Add([&](FarmLoader*) { scale = LivePage()->pageTransform->LocalScale(); });
  ASSERT_TRUE(Transition("MapScreen"));
  // A 16:9 orthographic view 10 units high over sheets 2 units square.
  EXPECT_NEAR(scale.x, -10.0f * 16.0f / 9.0f / 2.0f, 1e-3);
  // Width: 10 * 16 / 9 is about 17.78 units, divided by the sheet's 2 units gives 8.89, with a
  // minus sign for the mirroring. Height: 10 / 2 = 5, not mirrored.
  EXPECT_NEAR(scale.y, 5.0f, 1e-4);
  EXPECT_TRUE(farm::Page::Rescaled());
  ASSERT_NE(farm::Page::RenderTexture(), nullptr);
  EXPECT_EQ(farm::Page::RenderTexture()->Width(), 1920);
  EXPECT_EQ(farm::Page::RenderTexture()->AntiAliasing(), 2);
  // The render texture outlives the page that used it. The next transition must work with the same
  // object and not create another.
  const auto first = farm::Page::RenderTexture();
  ASSERT_TRUE(Transition("FarmScreen"));
  EXPECT_EQ(farm::Page::RenderTexture(), first);
}

// The page's texture is the old screen's photograph when the page has come in, and the new
// screen's when the load sequence completes. Weak pointers watch both without keeping them alive;
// a shared pointer here would itself prevent the release being tested.
TEST_F(FarmLoaderTest, BothPhotographsAreReleasedAfterTheirTurn) {
  std::weak_ptr<Texture2D> oldScreen;
  std::weak_ptr<Texture2D> newScreen;
  FarmLoader::OnLoadAnimationInComplete().Add([&](FarmLoader*) { oldScreen = LivePage()->texture; });
  FarmLoader::OnLoadSequenceComplete().Add([&](FarmLoader*) { newScreen = LivePage()->texture; });
  ASSERT_TRUE(Transition("Honey"));
  host.StepFrames(1);
  EXPECT_TRUE(oldScreen.expired());
  EXPECT_TRUE(newScreen.expired());
  EXPECT_EQ(FarmLoader::ScreenTexture(), nullptr);
}

// The call and the tween are both due after 1.5 s. The 2.0 s stepped after the transition alone
// exceed that, so a count of zero means they were ended and not that they are still pending.
TEST_F(FarmLoaderTest, TimersAndTweensOfTheOldSceneEndWhenThePageCoversIt) {
  int fired = 0;
  farm::Helper::Invoke([&fired] { ++fired; }, 1.5f);
  SceneObject* sign = ObjectFinder::Find("Start ground");
  bool tweenCompleted = false;
  Tweens::Move(sign->GetTransform(), Vector3(5, 0, 0), 1.5f).OnComplete([&] { tweenCompleted = true; });
  ASSERT_TRUE(Transition("Jam"));
  host.StepSeconds(2.0);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(tweenCompleted);
  EXPECT_TRUE(farm::Helper::Invokes().empty());
}

TEST_F(FarmLoaderTest, MinigameValuesNameTheirScenesAndAnOutsideValueIsRefused) {
  const std::vector<std::pair<farm::MinigameTypes, std::string>> cases = {
      {farm::MinigameTypes::FarmScreen, "FarmScreen"}, {farm::MinigameTypes::Bread, "Bread"},
      {farm::MinigameTypes::Jam, "Jam"},               {farm::MinigameTypes::Honey, "Honey"},
      {farm::MinigameTypes::Eggs, "Eggs"},             {farm::MinigameTypes::Salad, "Salad"},
      {farm::MinigameTypes::Milk, "Milk"}};
  for (const auto& [value, scene] : cases) EXPECT_EQ(FarmLoader::SceneNameOf(value), scene);

  test::LogCapture log;
  // Each refused value logs one message, so the two values make a count of two. Neither starts a
  // transition, and the loader still accepts the valid request that follows.
  for (int outside : {-1, 7}) {
    FarmLoader::LoadScene(static_cast<farm::MinigameTypes>(outside));
    EXPECT_FALSE(FarmLoader::IsLoading());
    EXPECT_EQ(FarmLoader::GetLoadingScene(), State::Idle);
  }
  EXPECT_EQ(log.CountContaining("no scene for the minigame value"), 2);

  FarmLoader::LoadScene(farm::MinigameTypes::Eggs);
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(SceneLoaded("Eggs"));
}

// The controller is used again after "Start" has been unloaded, so the test relies on the ads
// object surviving a scene change.
TEST_F(FarmLoaderTest, TheMapRoadAsksTheAdsForAnInterstitialFirst) {
  SceneObject* ads = SceneObject::Create("Ads");
  auto* controller = ads->AddComponent<farm::AdControllerScript>();
  host.StepFrames(1);
  EXPECT_EQ(controller->interstitial, nullptr);
  FarmLoader::LoadMapScreen();
  // No frame has passed since the call, so the interstitial is requested inside LoadMapScreen
  // itself. It finishes loading while the transition runs.
  ASSERT_NE(controller->interstitial, nullptr);
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(controller->interstitial->IsLoaded());
  EXPECT_TRUE(SceneLoaded("MapScreen"));
  // Without the ads object the road is the same.
  Object::Destroy(ads);
  host.StepFrames(1);
  // Leaving the map first makes the last check meaningful, because "MapScreen" would otherwise
  // still be loaded from the road before.
  ASSERT_TRUE(Transition("Bread"));
  FarmLoader::LoadMapScreen();
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(SceneLoaded("MapScreen"));
}

// Asking for the instance first makes sure a capture exists, so the one added below is really the
// second. It is refused together with its whole object, while the first stays in place.
TEST_F(FarmLoaderTest, ASecondCameraCaptureInOneSceneGoesWithItsObject) {
  ASSERT_NE(farm::CameraCapture::Instance(), nullptr);
  test::LogCapture log;
  SceneObject* other = SceneObject::Create("Second Camera");
  other->AddComponent<farm::CameraCapture>();
  host.StepFrames(1);
  EXPECT_EQ(log.CountContaining("You can have just one camera capture on scene"), 1);
  EXPECT_EQ(ObjectFinder::Find("Second Camera"), nullptr);
  EXPECT_NE(farm::CameraCapture::Instance(), nullptr);
}

// A scene that asks the loader for "empty" itself, as a game scene's button does.
class EmptyRoad : public ::testing::Test {
 protected:
  EmptyRoad() { RegisterTypes(); }
  // Run once per pass, this registers "Meadow" again under the same name, and the test depends on
  // the later builder taking the place of the earlier. The flag is captured by value, so the
  // builder does not depend on this call's parameter.
  void Enter(bool withMainCamera) {
    host.GetWorld().Scenes().RegisterScene("Meadow", [withMainCamera](Scene) {
      if (withMainCamera) MainCamera();
      SceneObject::Create("Meadow ground");
    });
    host.GetWorld().Scenes().LoadScene("Meadow");
    host.StepFrames(1);
  }
  HeadlessHost host{WorldConfig{}, 50.0};
};

// Both passes share one host, so the second starts from the "empty" scene the first ended in. The
// log capture is created inside the loop and counts one pass at a time.
TEST_F(EmptyRoad, AFullTransitionToTheEmptySceneRunsHeadless) {
  for (bool withMainCamera : {true, false}) {
    SCOPED_TRACE(withMainCamera ? "with a main camera" : "without a main camera");
    Enter(withMainCamera);
    test::LogCapture log;
    const double started = host.GetWorld().GetClock().time;
    FarmLoader::LoadScene("empty");
    ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 10.0));
    host.StepFrames(1);
    const double took = host.GetWorld().GetClock().time - started;
    EXPECT_TRUE(SceneLoaded("empty"));
    EXPECT_FALSE(SceneLoaded("Meadow"));
    EXPECT_EQ(ObjectFinder::Find("FarmLoader"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    const int waited = log.CountContaining("no screen photograph after");
    if (withMainCamera) {
      EXPECT_EQ(waited, 0);
      EXPECT_LT(took, 2.5);
    } else {
      // Only the old scene's photograph waits: "empty" has a camera of its own.
      EXPECT_EQ(waited, 1);
      // Without a camera the loader waits about 2 s for a photograph that never comes, then goes
      // on. The upper limit fits this: 2.5 s for an ordinary transition plus the 2.0 s of waiting
      // makes 4.5 s.
      EXPECT_GE(took, 2.0);
      EXPECT_LT(took, 4.5);
    }
  }
}

}  // namespace
