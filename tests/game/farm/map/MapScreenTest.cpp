/*
 * Plays the map screen as a child would, from opening it to tapping signs, and reads the outcome
 * from the manager, the two walkers, the stored progress, the sounds and the log. Coins and
 * unlocked minigames are set before the scene opens, because who walks in and which huts pop up is
 * settled at its start. From then on a tap acts on what the manager has selected for a walker, so
 * tests often tap the same hut twice. The last tests swap in a bare map without a walking grid,
 * where walks end at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/StoredSettings.h"
#include "engine/tween/Tweens.h"
#include "game/farm/map/MapScreenAnimal.h"
#include "game/farm/map/MapScreenAnimalManager.h"
#include "game/farm/map/MapScreenSwayer.h"
#include "game/foundation/animation/MapScreenPoppable.h"
#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "MapWorld.h"

namespace farm {
namespace {

using engine::Vector3;
using test_support::MapWorld;

// Unlocked minigames are bits of one integer: 3 has the two lowest set, and building the honey hut
// in a test below adds 4 to make 7. 63 sets six bits.
constexpr int kBreadAndJam = 3;
constexpr int kEverything = 63;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 0.05f) {
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

engine::Transform* Board(const std::string& hut) { return MapWorld::Sign(hut)->board.Get(); }
MapScreenPoppable* HutOf(const std::string& hut) { return MapWorld::Sign(hut)->GetComponent<MapScreenPoppable>(); }

using MapScreenFlow = MapWorld;

TEST_F(MapScreenFlow, BackFromJamTheTitleCharacterStartsAtTheJamHutAndWalksToTheGate) {
  // Does not wait for the page to turn: once it has, he sets off, and the place he starts from
  // could no longer be checked.
  OpenFrom("Jam", 0, kBreadAndJam, false);
  ASSERT_TRUE(host.StepUntil([] { return Manager() != nullptr; }, 10.0));
  // Placed when the map is made, still under the page.
  EXPECT_TRUE(Near(Where(Quazo()), Spot(MinigameTypes::Jam)));
  EXPECT_FALSE(Quazo()->IsMoving());
  ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 15.0));
  host.StepFrames(2);
  EXPECT_TRUE(Quazo()->IsMoving());
  // The selection names where he is heading, not where he is, so it is the gate while he still
  // walks.
  EXPECT_EQ(Manager()->quazoMinigameSelected, MinigameTypes::FarmScreen);
  ASSERT_TRUE(WaitUntilStill(Quazo()));
  EXPECT_TRUE(Near(Where(Quazo()), Spot(MinigameTypes::FarmScreen)));
}

TEST_F(MapScreenFlow, FromTheYardTheTitleCharacterStandsAtTheGate) {
  OpenFrom("FarmScreen", 0);
  host.StepFrames(2);
  EXPECT_FALSE(Quazo()->IsMoving());
  EXPECT_TRUE(Near(Where(Quazo()), Spot(MinigameTypes::FarmScreen)));
  EXPECT_EQ(Manager()->quazoMinigameSelected, MinigameTypes::FarmScreen);
}

TEST_F(MapScreenFlow, FromTheIntroTheTitleCharacterStandsAtTheGateAndTheBuilderStaysAwayWithoutCoins) {
  OpenFrom("IntroScene", 0);
  host.StepFrames(2);
  EXPECT_FALSE(Quazo()->IsMoving());
  EXPECT_TRUE(Near(Where(Quazo()), Spot(MinigameTypes::FarmScreen)));
  EXPECT_TRUE(Mumbo()->IsMoving());
  // Without the 10 coins for the first hut he is on his way out from the start, and the empty
  // selection shows it.
  EXPECT_EQ(Manager()->mumboMinigameSelected, std::nullopt);
  EXPECT_TRUE(log.Contains("Mumbo plays Happy."));
  EXPECT_FALSE(log.Contains("Mumbo plays Hello."));
  EXPECT_TRUE(CurrencyCounter::Instance()->isVisible);
}

TEST_F(MapScreenFlow, TheBuilderWalksInBuildsTheHoneyHutOnTheSecondTapAndLeavesByTheUpperExit) {
  Boot(15);
  int appeared = 0;
  std::vector<MinigameTypes> unlocked;
  // Subscribed one frame after the boot, while he is still on his way in, so his arrival cannot be
  // missed.
  MapScreenMessenger::Instance()->OnMumboAppeared.Add([&appeared] { ++appeared; });
  MapScreenMessenger::Instance()->OnMinigameUnlocked.Add([&unlocked](MinigameTypes type) { unlocked.push_back(type); });
  ASSERT_TRUE(host.StepUntil([&appeared] { return appeared == 1; }, 20.0));
  EXPECT_TRUE(Near(Where(Mumbo()), Manager()->mumboWaitPoint->Position()));
  EXPECT_EQ(Mumbo()->animal->currentAnimation, AnimalAnimationType::Hello);
  EXPECT_EQ(Manager()->mumboMinigameSelected, MinigameTypes::FarmScreen);
  // His arrival shakes the boards of the closed huts only.
  for (const char* hut : {"HoneyHut", "EggsHut", "SaladHut", "MilkHut", "BreadHut", "JamHut"}) {
    SCOPED_TRACE(hut);
    // Compares two truths, so a closed hut must shake and an open one must stay still.
    EXPECT_EQ(engine::Tweens::IsTweening(Board(hut)), !GameProgress::IsMinigameUnlocked(Sign(hut)->minigameType));
  }

  // The first tap only sends him; nothing is paid until he stands at the hut and it is tapped
  // again.
  Tap("HoneyHut");
  EXPECT_TRUE(Mumbo()->IsMoving());
  EXPECT_EQ(Manager()->mumboMinigameSelected, MinigameTypes::Honey);
  ASSERT_TRUE(WaitUntilStill(Mumbo()));
  EXPECT_TRUE(Near(Where(Mumbo()), Spot(MinigameTypes::Honey)));
  EXPECT_EQ(GameProgress::GetMoney(), 15);
  host.StepSeconds(1.0);  // the tap's board shake has ended

  Tap("HoneyHut");
  // Paid, opened and stored at the tap itself.
  EXPECT_EQ(Mumbo()->animal->currentAnimation, AnimalAnimationType::Build);
  // 15 - 10 = 5 coins, and 3 + 4 = 7 for the unlocked bits, read from the stored settings and not
  // through GameProgress.
  EXPECT_EQ(engine::StoredSettings::GetInt("MONEY"), 5);
  EXPECT_EQ(engine::StoredSettings::GetInt("PROGRESS"), 7);
  EXPECT_EQ(unlocked, std::vector<MinigameTypes>{MinigameTypes::Honey});
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("UnlockMinigame"));

  // "HippoUnlock" (0.3 s long) sounds at 0.4, 0.8 and 1.2 s.
  const std::vector<std::pair<double, bool>> hippo = {{0.3, false}, {0.5, true}, {0.75, false},
                                                       {0.9, true}, {1.15, false}, {1.3, true}};
  MapScreenPoppable* honey = HutOf("HoneyHut");
  double at = 0.0;
  for (auto [time, playing] : hippo) {
    SCOPED_TRACE(time);
    host.StepSeconds(time - at);
    at = time;
    // The sound fills 0.4 to 0.7, 0.8 to 1.1 and 1.2 to 1.5 s. The samples fall by turns in a gap
    // and in a sound, which tells three separate plays from one long one.
    EXPECT_EQ(MinigameSoundPlayer::IsSoundPlaying("HippoUnlock"), playing);
    // The hut pops up over 1 s and counts as up only then.
    EXPECT_EQ(honey->isUp, time >= 1.0);
  }
  // Then it sways.
  engine::Transform* house = honey->renderers[0]->Find("House");
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(house->GetSceneObject()->GetComponent<MapScreenSwayer>()->tween.IsPlaying());

  // The last sample was at 1.3 s, so this steps 0.22 s to one frame past 1.5 s, when the building
  // gesture gives way.
  host.StepSeconds(1.5 - at + 0.02);
  EXPECT_EQ(Mumbo()->animal->currentAnimation, AnimalAnimationType::Happy);
  const Vector3 atHut = Where(Mumbo());
  // He rests about a second before leaving: still here after 0.9 s, walking after 1.1 s.
  host.StepSeconds(0.9);
  EXPECT_TRUE(Near(Where(Mumbo()), atHut, 1e-4f));
  host.StepSeconds(0.2);
  EXPECT_EQ(Mumbo()->animal->currentAnimation, AnimalAnimationType::Walk);
  host.StepSeconds(20.0);
  EXPECT_TRUE(Near(Where(Mumbo()), Manager()->mumboUpStartPoint->Position(), 0.6f));
  // He stays marked as moving after he has left, so WaitUntilStill would not succeed for a builder
  // who is gone.
  EXPECT_TRUE(Mumbo()->IsMoving());
  // The 5 coins left do not cover the next price of 15, so he does not return.
  EXPECT_EQ(appeared, 1);
}

TEST_F(MapScreenFlow, WalkersFaceTheWayTheyWalkByTheSignOfTheirXScale) {
  Boot(15);
  engine::Transform* mumbo = Mumbo()->transformToMove.Get();
  // In from the lower right, toward -x.
  host.StepSeconds(1.0);
  ASSERT_TRUE(Mumbo()->IsMoving());
  EXPECT_LT(mumbo->LocalScale().x, 0.0f);
  ASSERT_TRUE(WaitUntilStill(Mumbo()));
  EXPECT_LT(mumbo->LocalScale().x, 0.0f);
  // Then to the salad hut, toward +x, keeping the scale's size.
  Tap("SaladHut");
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(mumbo->LocalScale().x, 1.0f);
}

TEST_F(MapScreenFlow, WithTooFewCoinsATapMakesTheCounterHintAndABuildOpensNothing) {
  Boot(10);
  ASSERT_TRUE(host.StepUntil([this] { return log.Contains("Mumbo plays Hello."); }, 20.0));
  // Ten coins are enough to send him to the eggs hut when it is the first to be built: the price
  // follows the number of huts opened, not the hut.
  Tap("EggsHut");
  ASSERT_TRUE(WaitUntilStill(Mumbo()));
  host.StepSeconds(1.0);
  // Lowered only once he has arrived, as the tap that sent him needed the coins. Now he stands at
  // a closed hut that cannot be paid for.
  GameProgress::SetAvailableMoney(5);

  // Too few coins for the next hut: the counter hints and the builder is not sent.
  engine::Transform* counter = CurrencyCounter::Instance()->mainTransform.Get();
  host.StepSeconds(0.6);  // the counter's slide-in is over
  // If the counter were still sliding, the check after the tap would pass without any hint.
  ASSERT_FALSE(engine::Tweens::IsTweening(counter));
  Tap("MilkHut");
  EXPECT_TRUE(engine::Tweens::IsTweening(counter));
  EXPECT_FALSE(Mumbo()->IsMoving());
  EXPECT_EQ(Manager()->mumboMinigameSelected, MinigameTypes::Eggs);

  // At the hut he stands at, he builds in vain: the gesture and the sounds, nothing opened.
  Tap("EggsHut");
  EXPECT_EQ(Mumbo()->animal->currentAnimation, AnimalAnimationType::Build);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("UnlockMinigame"));
  host.StepSeconds(0.5);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("HippoUnlock"));
  // Together 2.5 s, well past the 1 s pop-up and the 1.5 s gesture of a paid build, so a late
  // opening would show.
  host.StepSeconds(2.0);
  EXPECT_FALSE(GameProgress::IsMinigameUnlocked(MinigameTypes::Eggs));
  EXPECT_EQ(GameProgress::GetMoney(), 5);
  EXPECT_FALSE(Mumbo()->IsMoving());
  EXPECT_FALSE(HutOf("EggsHut")->isUp);
}

TEST_F(MapScreenFlow, AClosedHutTappedWhileTheBuilderWalksThereSendsHimAgainAndBuildsNothing) {
  Boot(15);
  ASSERT_TRUE(host.StepUntil([this] { return log.Contains("Mumbo plays Hello."); }, 20.0));
  Tap("HoneyHut");
  host.StepSeconds(1.0);
  const Vector3 onTheWay = Where(Mumbo());
  Tap("HoneyHut");
  EXPECT_TRUE(Mumbo()->IsMoving());
  // The honey hut is selected but he is not there yet, so the tap must not pay.
  EXPECT_EQ(GameProgress::GetMoney(), 15);
  host.StepFrames(2);
  EXPECT_FALSE(Near(Where(Mumbo()), onTheWay, 1e-4f));
  // A hut tapped on the way takes him there instead.
  Tap("EggsHut");
  EXPECT_EQ(Manager()->mumboMinigameSelected, MinigameTypes::Eggs);
  ASSERT_TRUE(WaitUntilStill(Mumbo()));
  EXPECT_TRUE(Near(Where(Mumbo()), Spot(MinigameTypes::Eggs)));
  EXPECT_FALSE(GameProgress::IsMinigameUnlocked(MinigameTypes::Honey));
  EXPECT_FALSE(log.Contains("Mumbo plays Build."));
}

TEST_F(MapScreenFlow, ATapOnAnOpenHutWalksTheTitleCharacterThereAndASecondEntersItOnTheWay) {
  Boot(0);
  Tap("BreadHut");
  EXPECT_TRUE(Quazo()->IsMoving());
  EXPECT_EQ(Manager()->quazoMinigameSelected, MinigameTypes::Bread);
  host.StepSeconds(0.5);
  EXPECT_FALSE(FarmLoader::IsLoading());
  // The bread hut is already selected, so the second tap enters it without waiting for him to
  // arrive.
  Tap("BreadHut");
  EXPECT_TRUE(FarmLoader::IsLoading());
  EXPECT_EQ(FarmLoader::NextScene(), "Bread");
}

TEST_F(MapScreenFlow, TheGateWhereTheTitleCharacterStandsLoadsTheYard) {
  Boot(0);
  Tap("FarmGate");
  EXPECT_TRUE(FarmLoader::IsLoading());
  EXPECT_EQ(FarmLoader::NextScene(), "FarmScreen");
}

TEST_F(MapScreenFlow, WithEveryMinigameOpenTheCounterStaysHiddenAndTheBuilderWalksOut) {
  // 50 coins would pay for a further hut; it is the lack of a closed one that sends him away.
  Boot(50, kEverything);
  host.StepFrames(2);
  EXPECT_FALSE(CurrencyCounter::Instance()->isVisible);
  EXPECT_TRUE(Mumbo()->IsMoving());
  EXPECT_EQ(Manager()->mumboMinigameSelected, std::nullopt);
  EXPECT_FALSE(log.Contains("Mumbo plays Hello."));
  EXPECT_TRUE(HomeButton::ExistingInstance() && HomeButton::ExistingInstance()->IsShown());
}

TEST_F(MapScreenFlow, ThePricesRiseByFiveAndTheBuilderComesBackWhileTheCoinsCoverTheNext) {
  Boot(70);
  int appeared = 0;
  MapScreenMessenger::Instance()->OnMumboAppeared.Add([&appeared] { ++appeared; });
  struct Build {
    const char* hut;
    int price;
  };
  int money = 70;
  const std::vector<Build> builds = {{"HoneyHut", 10}, {"EggsHut", 15}, {"SaladHut", 20}, {"MilkHut", 25}};
  for (size_t i = 0; i < builds.size(); ++i) {
    SCOPED_TRACE(builds[i].hut);
    // He has to come back after each build before the next tap, so the count of arrivals goes up
    // by one for each hut.
    ASSERT_TRUE(host.StepUntil([&] { return appeared == static_cast<int>(i) + 1; }, 30.0));
    Tap(builds[i].hut);
    ASSERT_TRUE(WaitUntilStill(Mumbo()));
    host.StepSeconds(1.0);
    Tap(builds[i].hut);
    // The purse goes 70, 60, 45, 25, 0, so the last hut takes exactly what is left.
    money -= builds[i].price;
    EXPECT_EQ(GameProgress::GetMoney(), money);
  }
  // Every hut open now: after Milk he leaves by the upper exit, and the map stays without him.
  host.StepSeconds(25.0);
  EXPECT_EQ(appeared, 4);
  EXPECT_TRUE(GameProgress::IsEveryMinigameUnlocked());
  EXPECT_TRUE(Near(Where(Mumbo()), Manager()->mumboUpStartPoint->Position(), 0.6f));
}

TEST_F(MapScreenFlow, TheBuilderLeavesByTheUpperExitOnlyFromTheUpperHuts) {
  Boot(0);
  const Vector3 up = Manager()->mumboUpStartPoint->Position();
  const Vector3 down = Manager()->mumboDownStartPoint->Position();
  struct Case {
    std::optional<MinigameTypes> lastAt;
    Vector3 exit;
  };
  for (const Case& c : {Case{MinigameTypes::Milk, up}, Case{MinigameTypes::Honey, up}, Case{MinigameTypes::Salad, up},
                        Case{MinigameTypes::Bread, down}, Case{MinigameTypes::Jam, down}, Case{MinigameTypes::Eggs, down},
                        Case{MinigameTypes::FarmScreen, down}, Case{std::nullopt, down}}) {
    SCOPED_TRACE(c.lastAt ? static_cast<int>(*c.lastAt) : -1);
    // The exit follows from the last selection alone, so it is set directly and nobody has to
    // walk.
    Manager()->mumboMinigameSelected = c.lastAt;
    EXPECT_TRUE(Near(Manager()->GetMumboPosition(), c.exit, 1e-4f));
  }
}

TEST_F(MapScreenFlow, TheHomeButtonShowsAnAdvertAndLoadsTheIntro) {
  OpenFrom("IntroScene", 20);
  ASSERT_TRUE(HomeButton::ExistingInstance() && HomeButton::ExistingInstance()->IsShown());
  ASSERT_TRUE(CurrencyCounter::Instance()->isVisible);
  ads.HoldOpenAds(true);
  HomeButton::OnHomeButtonTapped().Raise();
  EXPECT_TRUE(FarmLoader::IsLoading());
  EXPECT_EQ(FarmLoader::NextScene(), "IntroScene");
  EXPECT_FALSE(CurrencyCounter::Instance()->isVisible);
  host.StepFrames(2);
  EXPECT_TRUE(log.Contains("HandleInterstitialOpened event received"));
}

TEST_F(MapScreenFlow, TheShippedMapOpensWithoutAnErrorAndItsOpenHutsPopUpInHalfASecond) {
  OpenFrom("IntroScene", 0);
  // 0.45 s and 0.55 s lie on either side of the half second, counted from when the page has
  // turned.
  host.StepSeconds(0.45);
  EXPECT_FALSE(HutOf("BreadHut")->isUp);
  host.StepSeconds(0.1);
  for (const char* hut : {"BreadHut", "JamHut", "FarmGate"}) {
    SCOPED_TRACE(hut);
    EXPECT_TRUE(HutOf(hut)->isUp);
  }
  EXPECT_FALSE(HutOf("HoneyHut")->isUp);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

// A bare map built here in place of the shipped one: the gate's spot alone and no walking grid.
class BareMap : public MapWorld {
 protected:
  // Takes the shipped map's name, so the loader opens this one. Build() runs only when the scene
  // loads, by which time the members it reads exist.
  BareMap() {
    host.GetWorld().Scenes().RegisterScene("MapScreen", [this](engine::Scene) { Build(); });
  }

  void Build() {
    MainCamera();
    engine::SceneObject* map = engine::SceneObject::Create("Map");
    map->AddComponent<MapScreenMessenger>();
    auto* manager = map->AddComponent<MapScreenAnimalManager>();
    auto point = [map](const char* name, Vector3 at) {
      engine::Transform* t = engine::SceneObject::Create(name, map->GetTransform())->GetTransform();
      t->SetPosition(at);
      return engine::Ref<engine::Transform>(t);
    };
    // The gate alone has a spot, so a lookup for a hut such as Jam finds none and the manager must
    // fall back.
    manager->minigamePositions = {{MinigameTypes::FarmScreen, point("Gate", gate)}};
    manager->mumboWaitPoint = point("Wait", waitPoint);
    manager->mumboUpStartPoint = point("Up", upExit);
    manager->mumboDownStartPoint = point("Down", downExit);
    auto walker = [](const char* name, Vector3 at) {
      engine::SceneObject* object = engine::SceneObject::Create(name);
      object->GetTransform()->SetPosition(at);
      auto* animal = object->AddComponent<MapScreenAnimal>();
      animal->transformToMove = object->GetTransform();
      return engine::Ref<MapScreenAnimal>(animal);
    };
    manager->quazo = walker("Quazo", Vector3(-5, 0, 5));
    manager->mumbo = walker("Mumbo", downExit);
    manager->mumbo->isQuazo = false;
    appeared = 0;
    // Subscribed while the scene is built, because without a path he appears within the first
    // frames.
    map->GetComponent<MapScreenMessenger>()->OnMumboAppeared.Add([this] { ++appeared; });
  }

  const Vector3 gate{0, 0, -5};
  const Vector3 waitPoint{3, 0, -1};
  const Vector3 upExit{11, 0, 6};
  const Vector3 downExit{11, 0, -6};
  int appeared = 0;
};

TEST_F(BareMap, WithoutAPathTheWalksAtStartEndWhereTheyWouldHaveLedAndTheBuilderStillAppears) {
  OpenFrom("Jam", 15);
  host.StepFrames(2);
  // No spot for the jam hut: the title character stands at the gate, and a warning says why.
  EXPECT_TRUE(log.Contains("no hut position for Jam"));
  EXPECT_TRUE(Near(Where(Quazo()), gate, 1e-4f));
  EXPECT_EQ(Manager()->quazoMinigameSelected, MinigameTypes::FarmScreen);
  EXPECT_FALSE(Quazo()->IsMoving());
  EXPECT_TRUE(Near(Where(Mumbo()), waitPoint, 1e-4f));
  // 15 coins cover the first price, so he is put at the wait point and his arrival is still
  // reported.
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(Manager()->mumboMinigameSelected, MinigameTypes::FarmScreen);
  EXPECT_FALSE(Mumbo()->IsMoving());
}

TEST_F(BareMap, WithoutAPathTheBuilderIsPutAtHisExitAndCountsAsGone) {
  OpenFrom("Honey", 0);
  host.StepFrames(2);
  EXPECT_TRUE(Near(Where(Mumbo()), downExit, 1e-4f));
  // Standing at the exit he still counts as moving, as he does after a real walk out.
  EXPECT_TRUE(Mumbo()->IsMoving());
  EXPECT_EQ(appeared, 0);
  // Gone for the visit: nothing brings him back, even coins enough.
  GameProgress::SetAvailableMoney(30);
  Manager()->TryToMoveMumbo();
  // 30 coins would cover the first price of 10, so only his having gone keeps the count at 0.
  EXPECT_EQ(appeared, 0);
}

}  // namespace
}  // namespace farm
