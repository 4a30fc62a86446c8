/*
 * Tests the huts on the map screen, each of which stands for one minigame and is either open or
 * locked behind a price. The fixture registers a start scene and a map scene, and the real loader
 * carries the test from one to the other, so the huts wake while the page is still turning. Tests
 * then touch huts or send messages through the MapScreenMessenger, and read the result from
 * scales, displays, tweens, sound ids, selections and log lines. The page turn matters: open huts
 * wait for it before they pop up, and a touch during a load selects nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AdsDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "framework/FrameworkTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/animation/MapScreenPoppable.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/minigame/MinigameSelector.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"

using namespace engine;
using farm::FarmLoader;
using farm::GameProgress;
using farm::MapScreenMessenger;
using farm::MapScreenPoppable;
using farm::MinigameSelector;
using farm::MinigameTypes;

namespace {

// The pieces of one hut, as a map scene authors them.
struct Hut {
  MinigameSelector* selector = nullptr;
  MapScreenPoppable* poppable = nullptr;
  Transform* roof = nullptr;
  Transform* board = nullptr;
  Transform* icon = nullptr;
  farm::DigitalDisplay* display = nullptr;
  ParticleSystem* particles = nullptr;
};

// The real page-turn loader carries the child from a start scene to a map built here, with
// the shipped "Ads" object and a scene sound service that knows "Tap".
class MapHuts : public ::testing::Test {
 protected:
  MapHuts() : host(Config(), 50.0) {
    SceneManager& scenes = host.GetWorld().Scenes();
    scenes.RegisterScene("Start", [](Scene) { MainCamera(); });
    // BuildMap runs when the scene loads and not here, so a test can still change hutTypes before
    // it opens the map.
    scenes.RegisterScene("MapScreen", [this](Scene) { BuildMap(); });
    scenes.LoadScene("Start");
    if (SceneObject* ads = Instantiate(Resources::Get().LoadTemplate("Ads"))) ads->SetName("Ads");
    host.StepFrames(1);
  }

  // Runs while host is being initialised: its result is the host's argument, so the types are
  // registered and the sound file is on disk before the host is built.
  WorldConfig Config() {
    RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    QZ::RegisterFrameworkTypes();
    farm::RegisterFoundationTypes();
    // "Tap" is written into the overlay folder and borrows the clip of the laugh sound, so the
    // huts have a sound by that name to play.
    dir.Write("Sounds/Tap.json", R"({"audioClips": ["Sounds/Clips/laugh"]})");
    WorldConfig config;
    config.resourcesOverlay = dir.Path();
    config.dataDir = data.Path();
    return config;
  }

  static void MainCamera() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();
  }

  // The messenger and the sounds are in place before the first hut is made.
  void BuildMap() {
    MainCamera();
    SceneObject::Create("Map")->AddComponent<MapScreenMessenger>();
    auto* sounds = SceneObject::Create("Sounds");
    auto* player = sounds->AddComponent<QZCommon::SoundPlayer>();
    auto* list = SceneObject::Create("List", sounds->GetTransform())->AddComponent<QZCommon::SoundList>();
    list->standardAudioSource = QZCommon::AudioSourceTemplateRef("Sounds/StandardAudioSource");
    list->sounds = {QZCommon::SoundInfoRef("Sounds/Tap"), QZCommon::SoundInfoRef("Sounds/laugh")};
    player->soundLists = {list};
    sounds->AddComponent<farm::MinigameSoundPlayer>()->soundsPlayer = player;
    for (MinigameTypes type : hutTypes) huts[type] = MakeHut(type);
  }

  // Fills in the selector right after adding it, with no frame stepped in between. Roof, board and
  // icon are bare transforms, since the tests only read their scale, rotation and tweens.
  static Hut MakeHut(MinigameTypes type) {
    Hut hut;
    auto* object = SceneObject::Create("Hut " + std::to_string(static_cast<int>(type)));
    auto child = [object](const std::string& name) {
      return SceneObject::Create(name, object->GetTransform())->GetTransform();
    };
    object->AddComponent<BoxCollider>();
    auto* receiver = object->AddComponent<QZCommon::QZRaycastReceiver>();
    hut.roof = child("Roof");
    hut.board = child("Board");
    hut.icon = child("Icon");
    hut.display = child("Display")->GetSceneObject()->AddComponent<farm::DigitalDisplay>();
    // The selector is given this parent, while the particle system sits on a child of it.
    Transform* particles = child("Particles");
    hut.particles = SceneObject::Create("Sparks", particles)->AddComponent<ParticleSystem>();
    // With play on awake off, sparks that are seen playing must have been started by the hut.
    hut.particles->main.playOnAwake = false;
    hut.poppable = object->AddComponent<MapScreenPoppable>();
    // The roof is the only thing the poppable scales, so its scale shows how far the pop has come.
    hut.poppable->renderers = {Ref<Transform>(hut.roof)};
    hut.selector = object->AddComponent<MinigameSelector>();
    hut.selector->minigameType = type;
    hut.selector->raycastReceiver = receiver;
    hut.selector->board = hut.board;
    hut.selector->icon = hut.icon;
    hut.selector->display = hut.display;
    hut.selector->paticles = particles;
    return hut;
  }

  // Loads the map and runs until the page has turned away.
  void OpenMap() {
    FarmLoader::LoadScene("MapScreen");
    ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 10.0));
  }

  // Calls the receiver directly and skips the raycast, so neither the camera nor the collider has
  // a say in whether the touch counts.
  static void Touch(const Hut& hut) { hut.selector->raycastReceiver->OnReceiverTouch({}); }
  static bool Showing(const Hut& hut) { return hut.display->GetSceneObject()->ActiveSelf(); }

  // Both folders must stay declared above host. Members are built in this order, and Config()
  // writes into one and takes the path of both while host is being set up.
  test::TempDir dir;
  test::TempDir data;
  HeadlessHost host;
  AdsDriver ads;
  test::LogCapture log;
  // Under the start settings the first two are open and the last two locked, so one map shows both
  // kinds.
  std::vector<MinigameTypes> hutTypes = {MinigameTypes::Bread, MinigameTypes::Jam, MinigameTypes::Honey,
                                        MinigameTypes::Eggs};
  std::map<MinigameTypes, Hut> huts;
};

TEST_F(MapHuts, WithTheStartSettingsLockedHutsShowTheirPriceAtOnceAndOpenOnesPopUpOnceThePageHasTurned) {
  FarmLoader::LoadScene("MapScreen");
  // Waits for the huts and not for the loader, to catch the map while the page is still turning.
  // BuildMap fills the map in one go, so a size of 4 means it is complete.
  ASSERT_TRUE(host.StepUntil([this] { return huts.size() == 4; }, 10.0));
  ASSERT_TRUE(FarmLoader::IsLoading());
  for (MinigameTypes locked : {MinigameTypes::Honey, MinigameTypes::Eggs}) {
    SCOPED_TRACE(static_cast<int>(locked));
    const Hut& hut = huts[locked];
    EXPECT_TRUE(Showing(hut));
    EXPECT_EQ(hut.display->Value(), 10);
    // The first price is put up directly; counting is kept for a change of price.
    EXPECT_FALSE(hut.display->IsCounting());
    EXPECT_EQ(hut.icon->LocalScale(), Vector3::Zero());
  }
  for (MinigameTypes open : {MinigameTypes::Bread, MinigameTypes::Jam}) {
    SCOPED_TRACE(static_cast<int>(open));
    // An open hut shows its icon at full size from the start, while its roof waits at zero for the
    // pop.
    EXPECT_EQ(huts[open].icon->LocalScale(), Vector3::One());
    EXPECT_EQ(huts[open].roof->LocalScale(), Vector3::Zero());
  }

  ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 10.0));
  // At 0.4 s after the page has turned the roof is past half size but the hut is not yet up; at
  // 0.55 s it is. So isUp marks the end of the pop and not its beginning.
  host.StepSeconds(0.4);
  EXPECT_FALSE(huts[MinigameTypes::Bread].poppable->isUp);
  EXPECT_GT(huts[MinigameTypes::Bread].roof->LocalScale().x, 0.5f);
  host.StepSeconds(0.15);
  for (MinigameTypes open : {MinigameTypes::Bread, MinigameTypes::Jam}) {
    SCOPED_TRACE(static_cast<int>(open));
    const Hut& hut = huts[open];
    EXPECT_TRUE(hut.poppable->isUp);
    EXPECT_NEAR(hut.roof->LocalScale().x, 1.0f, 1e-4f);
    // The roof was made without rotation; the pop leaves it tilted by 30 degrees about X.
    EXPECT_NEAR(hut.roof->LocalEulerAngles().x, 30.0f, 1e-3f);
  }
  // The end of the page turn pops only open huts; a locked one stays down until it is bought.
  EXPECT_FALSE(huts[MinigameTypes::Honey].poppable->isUp);
  EXPECT_EQ(huts[MinigameTypes::Honey].roof->LocalScale(), Vector3::Zero());
}

TEST_F(MapHuts, BuyingHoneyPopsItsHutSparksASecondLaterAndRepricesTheOtherLockedHuts) {
  OpenMap();
  const Hut& honey = huts[MinigameTypes::Honey];
  const Hut& eggs = huts[MinigameTypes::Eggs];
  ASSERT_FALSE(honey.particles->IsPlaying());
  // Buying takes two steps: the progress is recorded first, then the messenger tells the huts.
  GameProgress::UnlockMinigame(MinigameTypes::Honey);
  MapScreenMessenger::Instance()->MinigameUnlocked(MinigameTypes::Honey);

  // The price disappears within the call, before any time is stepped.
  EXPECT_FALSE(Showing(honey));
  host.StepSeconds(0.35);
  EXPECT_NEAR(honey.icon->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(eggs.display->IsCounting());
  // Strictly between the old price of 10 and the new one of 15, so the display is caught in the
  // middle of its count at 0.35 s.
  EXPECT_GT(eggs.display->Value(), 10);
  EXPECT_LT(eggs.display->Value(), 15);
  // Now 0.75 s after the purchase: the new price is reached, but hut and sparks are still waiting.
  // Both have come by 1.05 s.
  host.StepSeconds(0.4);
  EXPECT_EQ(eggs.display->Value(), 15);
  EXPECT_FALSE(honey.poppable->isUp);
  EXPECT_FALSE(honey.particles->IsPlaying());
  host.StepSeconds(0.3);
  EXPECT_TRUE(honey.poppable->isUp);
  EXPECT_TRUE(honey.particles->IsPlaying());
  EXPECT_NEAR(honey.roof->LocalScale().x, 1.0f, 1e-4f);
  // The open huts had no display to count.
  EXPECT_FALSE(huts[MinigameTypes::Bread].display->IsCounting());
}

TEST_F(MapHuts, ATouchSelectsTheMinigameShakesOnceAndPlaysOneTapAtATime) {
  OpenMap();
  // The open huts need about 0.55 s after the page turn to pop up, so they are standing before the
  // first touch.
  host.StepSeconds(0.6);
  std::vector<MinigameTypes> selected;
  MapScreenMessenger::Instance()->OnMinigameSelected.Add([&selected](MinigameTypes type) { selected.push_back(type); });
  int feedbacks = 0;
  // Listens to all four huts, so feedback from a wrong or locked hut would show in the count as
  // well.
  for (auto& [type, hut] : huts) hut.poppable->OnFeedback.Add([&feedbacks] { ++feedbacks; });
  // Play returns a running id. With this one as n, a single tap takes n + 1 and the next laugh n +
  // 2; a second tap sound would push that laugh to n + 3.
  const int before = farm::MinigameSoundPlayer::Play("laugh");

  const Hut& bread = huts[MinigameTypes::Bread];
  Touch(bread);
  EXPECT_TRUE(Tweens::IsTweening(bread.board));
  EXPECT_TRUE(farm::MinigameSoundPlayer::IsSoundPlaying("Tap"));
  host.StepSeconds(0.3);
  Touch(bread);
  // This is 0.75 s after the first touch. A shake restarted by the second touch at 0.3 s would
  // last until 1.0 s and still be running here.
  host.StepSeconds(0.45);
  // The first shake was left to end at 0.7 s; the second touch did not start another.
  EXPECT_FALSE(Tweens::IsTweening(bread.board));
  // Only the first touch played "Tap": the next play takes the id right after it.
  EXPECT_EQ(farm::MinigameSoundPlayer::Play("laugh"), before + 2);
  // Only the shake and the sound are held back during a repeat; the selection is reported for both
  // touches.
  EXPECT_EQ(selected, (std::vector<MinigameTypes>{MinigameTypes::Bread, MinigameTypes::Bread}));
  EXPECT_EQ(feedbacks, 1);  // the second touch came while the hut still shook

  // A locked hut is selected too, but has no hut to shake.
  Touch(huts[MinigameTypes::Honey]);
  EXPECT_EQ(selected.back(), MinigameTypes::Honey);
  EXPECT_EQ(feedbacks, 1);
  EXPECT_TRUE(Tweens::IsTweening(huts[MinigameTypes::Honey].board));
}

TEST_F(MapHuts, TheBuilderShakesOnlyTheBoardsOfLockedHuts) {
  OpenMap();
  MapScreenMessenger::Instance()->MumboAppeared();
  for (auto& [type, hut] : huts) {
    SCOPED_TRACE(static_cast<int>(type));
    // The expectation is taken from the saved progress and not from a fixed list, so it holds for
    // whichever huts are open. The shakes start within the message call.
    EXPECT_EQ(Tweens::IsTweening(hut.board), !GameProgress::IsMinigameUnlocked(type));
  }
}

TEST_F(MapHuts, TheAdvertIsRequestedOnceWhenTheHutIsMadeAndShownOnEveryTouchEvenDuringALoad) {
  // Set before the map is opened, since BuildMap reads the list while loading. A single hut keeps
  // the log counts below down to its own requests.
  hutTypes = {MinigameTypes::Bread};
  ads.HoldOpenAds(false);
  OpenMap();
  auto* controller = farm::AdControllerScript::OnAdsObject();
  ASSERT_NE(controller, nullptr);
  // Kept for comparison at the end: if a later touch had made a new request, the controller would
  // hold a different object.
  const auto requested = controller->interstitial;
  ASSERT_NE(requested, nullptr);
  EXPECT_EQ(log.CountContaining("HandleInterstitialLoaded event received"), 1);

  std::vector<MinigameTypes> selected;
  MapScreenMessenger::Instance()->OnMinigameSelected.Add([&selected](MinigameTypes type) { selected.push_back(type); });
  const Hut bread = huts[MinigameTypes::Bread];
  Touch(bread);
  host.StepFrames(2);
  EXPECT_EQ(log.CountContaining("HandleInterstitialOpened event received"), 1);
  // The one advert has been shown by now, so this touch asks again and only gets the log line. It
  // still selects the minigame.
  Touch(bread);
  EXPECT_EQ(log.CountContaining("Interstitial is not ready yet"), 1);

  // Leaving the map: the touch still shows (asks for) the advert but selects nothing.
  FarmLoader::LoadScene("Start");
  // The loader reports loading right after the call, with no frame stepped, so the hut still
  // exists and can be touched.
  ASSERT_TRUE(FarmLoader::IsLoading());
  Touch(bread);
  EXPECT_EQ(log.CountContaining("Interstitial is not ready yet"), 2);
  // Both entries come from the touches before the load; the third one added none.
  EXPECT_EQ(selected.size(), 2u);
  EXPECT_EQ(controller->interstitial, requested);
}

}  // namespace
