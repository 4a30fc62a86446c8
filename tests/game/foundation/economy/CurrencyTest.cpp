/*
 * Pays for goods in a headless game and follows the coins, the stored money and the coin counter
 * frame by frame. A payment goes in through the farm yard's messenger, is booked in GameProgress
 * at once, and reaches the counter's display after the coins have flown. BuildScene wires a scene
 * by hand and fills the fixture's pointers, so a test calls it, or loads a scene that does, before
 * it touches them. The later fixture reaches the same scenes through FarmLoader, because whether
 * the counter stays or slides away depends on the screen the game is on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "engine/scene/ObjectFinder.h"

using namespace farm;

namespace {

constexpr float kShownY = 0.0f;
constexpr float kHiddenY = 5.0f;

// A scene with a main camera, the coin counter and, for the farm yard, the messenger and the
// coin pools; the map gets its own messenger instead.
class Coins : public ::testing::Test {
 protected:
  Coins() : host(Config()) {}
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataDir = dir.Path();
    return config;
  }

  // With map true the method returns before the pools are built and currency stays null, so tests
  // that look at coins need map false.
  void BuildScene(bool map) {
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();

    if (map) {
      engine::SceneObject::Create("MapScreenMessenger")->AddComponent<MapScreenMessenger>();
    } else {
      engine::SceneObject::Create("FarmScreenMessenger")->AddComponent<FarmScreenMessenger>();
    }

    // Main is the part that slides. It starts at the Up place, local y 5, and counts as shown at
    // the Down place, local y 0. These are local heights, so the counter's own position of (2, 3,
    // 0) doesn't enter into them.
    auto* counterObject = engine::SceneObject::Create("CurrencyCounter");
    counterObject->GetTransform()->SetPosition({2, 3, 0});
    counter = counterObject->AddComponent<CurrencyCounter>();
    auto* main = engine::SceneObject::Create("Main", counterObject->GetTransform());
    main->GetTransform()->SetLocalPosition({0, kHiddenY, 0});
    auto* up = engine::SceneObject::Create("Up", counterObject->GetTransform());
    up->GetTransform()->SetLocalPosition({0, kHiddenY, 0});
    auto* down = engine::SceneObject::Create("Down", counterObject->GetTransform());
    down->GetTransform()->SetLocalPosition({0, kShownY, 0});
    counter->mainTransform = main->GetTransform();
    counter->upPoint = up->GetTransform();
    counter->downPoint = down->GetTransform();
    counter->display = counterObject->AddComponent<DigitalDisplay>();
    counter->cam = camera;
    receiver = counterObject->AddComponent<QZCommon::QZRaycastReceiver>();

    if (map) return;
    auto* currencyObject = engine::SceneObject::Create("Currency");
    currency = currencyObject->AddComponent<Currency>();
    currency->containers.resize(3);
    // One container per lane, three coins in each. Lanes stand at x -2, 0 and 2 and coins at y -2,
    // -1 and 0, so the second coin of the last lane is at (2, -1, 0). The coins begin at scale
    // zero, as they must also end.
    for (int lane = 0; lane < 3; ++lane) {
      for (int i = 0; i < 3; ++i) {
        auto* coin = engine::SceneObject::Create("Coin", currencyObject->GetTransform());
        coin->GetTransform()->SetPosition({-2.0f + static_cast<float>(lane) * 2.0f, -2.0f + static_cast<float>(i), 0});
        coin->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        currency->containers[static_cast<std::size_t>(lane)].visuals.push_back(coin->GetTransform());
      }
    }
  }

  float ShownY() const { return counter->mainTransform->LocalPosition().y; }
  // Game time counted from the frames taken through Step(). Frames stepped directly on the host
  // are left out, so in the flight test the warm-up frame doesn't count and time 0 is the moment
  // of the payment.
  double Now() const { return static_cast<double>(frames) * host.FrameTime(); }
  void Step() {
    host.StepFrames(1);
    ++frames;
  }

  // Members are built in the order they are declared: Config() reads dir while host is being
  // constructed, so dir has to stand above host. Destruction runs the other way, and the host is
  // gone before its data folder object.
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
  engine::Camera* camera = nullptr;
  CurrencyCounter* counter = nullptr;
  QZCommon::QZRaycastReceiver* receiver = nullptr;
  Currency* currency = nullptr;
  int frames = 0;
};

TEST_F(Coins, ThreeCoinsStartATenthApartAndLandTwoAndAHalfSecondsLater) {
  BuildScene(false);
  host.StepFrames(1);
  const auto& visuals = currency->containers[1].visuals;
  std::vector<engine::Vector3> starts;
  // The resting places are copied before the payment, since the transforms are read again while
  // they move.
  for (const auto& v : visuals) starts.push_back(v->Position());

  FarmScreenMessenger::Instance()->PayedForGoods(3, PathType::Center);
  // No frame has run since the payment, so this shows that the money doesn't wait for the coins to
  // land.
  EXPECT_EQ(GameProgress::GetMoney(), 3);

  std::vector<std::optional<double>> started(3);
  std::vector<std::vector<std::pair<double, engine::Vector3>>> track(3);
  std::optional<double> displayChanged;
  // Five seconds leave room for the last coin, which starts at 0.2 s and lands at about 2.7 s, and
  // for the display's count after it.
  while (Now() < 5.0) {
    Step();
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Vector3 p = visuals[i]->Position();
      track[i].push_back({Now(), p});
      // A start is the first frame on which a coin has left its place by more than rounding noise;
      // later frames don't overwrite it.
      if (!started[i] && (p - starts[i]).Magnitude() > 1e-5f) started[i] = Now();
    }
    if (!displayChanged && counter->display->Value() != 0) displayChanged = Now();
  }

  // The coins are picked at random; sorted by start they go at 0, 0.1 and 0.2 s.
  std::vector<double> startTimes;
  std::vector<double> landTimes;
  for (std::size_t i = 0; i < 3; ++i) {
    // An ASSERT, because the optional is dereferenced further down and a coin that never moved
    // would leave it empty.
    ASSERT_TRUE(started[i]) << i;
    // Landed: the first frame at the end of its flight.
    const engine::Vector3 end = track[i].back().second;
    double landed = 0;
    for (const auto& [t, p] : track[i]) {
      if ((p - end).Magnitude() < 1e-4f) {
        landed = t;
        break;
      }
    }
    startTimes.push_back(*started[i]);
    landTimes.push_back(landed);
    // Both times are taken at whole frames, so the flight length is compared with some slack.
    EXPECT_NEAR(landed - *started[i], 2.5, 0.04) << i;
  }
  // Only the starts are sorted. The landing times keep the pool's order, which is enough for
  // taking their maximum.
  std::sort(startTimes.begin(), startTimes.end());
  EXPECT_NEAR(startTimes[1] - startTimes[0], 0.1, 0.02);
  EXPECT_NEAR(startTimes[2] - startTimes[0], 0.2, 0.02);
  EXPECT_LT(startTimes[0], 0.05);

  // The display waits for the last coin, then counts.
  const double lastLanded = *std::max_element(landTimes.begin(), landTimes.end());
  ASSERT_TRUE(displayChanged);
  EXPECT_GE(*displayChanged, lastLanded - 0.02);
  EXPECT_EQ(counter->display->Value(), 3);

  // Every coin ended at the counter's place on screen, at its own depth, and shrank away.
  const engine::Vector3 viewport = camera->WorldToViewportPoint(track[0].back().second);
  // Coin and counter are compared in viewport space, and only in x and y: their depths may differ,
  // so their world positions need not agree.
  const engine::Vector3 counterViewport = CurrencyCounter::GetViewportPosition();
  EXPECT_NEAR(viewport.x, counterViewport.x, 1e-3);
  EXPECT_NEAR(viewport.y, counterViewport.y, 1e-3);
  for (const auto& v : visuals) EXPECT_NEAR(v->LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(Coins, APaymentLargerThanThePoolAddsEveryCoinAndFliesThePool) {
  BuildScene(false);
  host.StepFrames(1);
  // Five coins are paid and the lane holds three. Money and display must both reach 5, so the
  // amount can't be derived from the number of coins that flew.
  FarmScreenMessenger::Instance()->PayedForGoods(5, PathType::Left);
  EXPECT_EQ(GameProgress::GetMoney(), 5);
  host.StepSeconds(4.0);
  EXPECT_EQ(counter->display->Value(), 5);
  for (const auto& v : currency->containers[0].visuals) EXPECT_NEAR(v->LocalScale().x, 0.0f, 1e-4f);
  // The other lanes did not move.
  for (const auto& v : currency->containers[2].visuals) EXPECT_EQ(v->Position().x, 2.0f);

  // The pool is reused: the next payment starts from the same places.
  FarmScreenMessenger::Instance()->PayedForGoods(1, PathType::Left);
  // 5 from the first payment plus 1 from this one, again booked before any frame runs.
  EXPECT_EQ(GameProgress::GetMoney(), 6);
  host.StepSeconds(4.0);
  EXPECT_EQ(counter->display->Value(), 6);
}

TEST_F(Coins, InTheFarmYardTheCounterHidesEightSecondsAfterItsLastChange) {
  BuildScene(false);
  host.StepFrames(1);
  CurrencyCounter::Show();
  host.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(ShownY(), kShownY);
  EXPECT_TRUE(counter->isVisible);

  // This brings the time since Show() to 7.5 s, just short of hiding.
  host.StepSeconds(6.5);
  // A refresh starts the 8 s again.
  CurrencyCounter::UpdateValue();
  // 15 s after Show() but 7.5 s after the refresh: the counter would be gone by now if the refresh
  // had not restarted the wait. The next 1.1 s bring it to 8.6 s, enough for the wait and the
  // slide out.
  host.StepSeconds(7.5);
  EXPECT_FLOAT_EQ(ShownY(), kShownY);
  host.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(ShownY(), kHiddenY);
  EXPECT_FALSE(counter->isVisible);
}

TEST_F(Coins, ASecondCounterDestroysItselfWithAnError) {
  BuildScene(false);
  auto* second = engine::SceneObject::Create("Second");
  second->AddComponent<CurrencyCounter>();
  host.StepFrames(1);
  EXPECT_EQ(log.CountContaining("You can have only one Currency counter"), 1);
  EXPECT_EQ(CurrencyCounter::Instance(), counter);
  // The whole scene object has to go, not just its counter component, while the first counter
  // stays the instance.
  EXPECT_EQ(engine::ObjectFinder::Find("Second"), nullptr);
}

TEST_F(Coins, OnTheMapAnUnlockRefreshesTheCounterAndTestModeTouchesAddFive) {
  Settings::SetTestModeOn(true);
  BuildScene(true);
  host.StepFrames(1);
  // The balance becomes 20 - 10 = 10. The unlock message that follows is what makes the display
  // catch up with it.
  GameProgress::AddMoney(20);
  GameProgress::Pay(10);
  GameProgress::UnlockMinigame(MinigameTypes::Honey);
  MapScreenMessenger::Instance()->MinigameUnlocked(MinigameTypes::Honey);
  host.StepSeconds(0.5);
  EXPECT_EQ(counter->display->Value(), 10);

  receiver->OnReceiverTouch({});
  EXPECT_EQ(GameProgress::GetMoney(), 15);
  host.StepSeconds(0.5);
  EXPECT_EQ(counter->display->Value(), 15);
  // The mode is switched through a static call, not held by the fixture. The checks above are
  // EXPECTs, which carry on after a failure, so this line is still reached.
  Settings::SetTestModeOn(false);
}

TEST_F(Coins, OutsideTestModeATouchOnTheCounterAddsNothing) {
  BuildScene(true);
  host.StepFrames(1);
  receiver->OnReceiverTouch({});
  // The same touch that gives five coins in test mode leaves the balance at 0 here.
  EXPECT_EQ(GameProgress::GetMoney(), 0);
}

// The same scenes reached through the scene loader, which tells the counter where the game is.
class CoinsAfterALoad : public Coins {
 protected:
  // Types are registered before the first scene is loaded. The map and farm scenes call BuildScene
  // as they load, which points counter, camera and receiver at the objects of the new scene.
  CoinsAfterALoad() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    QZ::RegisterFrameworkTypes();
    RegisterFoundationTypes();
    engine::SceneManager& scenes = host.GetWorld().Scenes();
    scenes.RegisterScene("Start", [](engine::Scene) {
      engine::SceneObject::Create("Main Camera")
          ->AddComponent<engine::Camera>()
          ->GetSceneObject()
          ->SetTag(engine::Camera::kMainCameraTag);
    });
    scenes.RegisterScene("MapScreen", [this](engine::Scene) { BuildScene(true); });
    scenes.RegisterScene("FarmScreen", [this](engine::Scene) { BuildScene(false); });
    scenes.LoadScene("Start");
    host.StepFrames(1);
  }
  // An ASSERT that fails in here returns from this helper only; the calling test goes on with its
  // next line.
  void LoadAndShow(const char* scene) {
    FarmLoader::LoadScene(scene);
    ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 10.0));
    host.StepFrames(1);
    ASSERT_NE(CurrencyCounter::Instance(), nullptr);
    CurrencyCounter::Show();
    host.StepSeconds(1.0);
    ASSERT_FLOAT_EQ(ShownY(), kShownY);
  }
};

TEST_F(CoinsAfterALoad, OnTheMapTheCounterStays) {
  LoadAndShow("MapScreen");
  // Far beyond the 8 s after which the farm yard's counter hides.
  host.StepSeconds(20.0);
  EXPECT_FLOAT_EQ(ShownY(), kShownY);
}

TEST_F(CoinsAfterALoad, InTheFarmYardTheCounterSlidesOut) {
  LoadAndShow("FarmScreen");
  // Together with the second spent in LoadAndShow this makes 9 s since Show().
  host.StepSeconds(8.0);
  EXPECT_FLOAT_EQ(ShownY(), kHiddenY);
}

TEST_F(CoinsAfterALoad, TheMapsCounterRefreshesWhenThePageCoversIt) {
  LoadAndShow("MapScreen");
  host.StepSeconds(1.0);
  GameProgress::AddMoney(4);
  // The four coins were added without telling the counter. It must be idle here, or a count seen
  // later would not prove that the covering page started it.
  ASSERT_FALSE(counter->display->IsCounting());
  // Heard after the counter, which subscribed when the map started.
  bool countingWhenCovered = false;
  FarmLoader::OnLoadAnimationInComplete().Add(
      [&](FarmLoader*) { countingWhenCovered = counter && counter->display->IsCounting(); });
  FarmLoader::LoadScene("FarmScreen");
  ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 10.0));
  EXPECT_TRUE(countingWhenCovered);
}

}  // namespace
