/*
 * Plays two side games of the jam scene, wiping puddles and pouring sugar. Each fixture looks up
 * its game in its constructor; the tests then raise the events a machine, a touch or a drag would
 * raise, step the host so that sounds, physics and flights move on, and read the result from the
 * game's own fields. Random outcomes are checked against a prediction from a copy of the world's
 * generator, so nothing may draw between a prediction and the report it is for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/CleaningJamMinigame.h"
#include "game/lines/jam/JamScene.h"
#include "game/lines/jam/JamVisualizer.h"
#include "game/lines/jam/SugarMinigame.h"
#include "toolkit/input/QZRaycastReceiver.h"

using namespace farm;
using farm::test_support::Jam;
using farm::test_support::JamScene;

namespace {

// True only if the effect has at least one particle system and all of them are emitting. A null
// effect, a missing FX or an empty list counts as not playing, and so does a single system that
// has stopped.
bool Playing(EffectController* effect) {
  const FX* fx = effect ? effect->Effect() : nullptr;
  if (!fx || fx->particles.empty()) return false;
  for (const auto& particles : fx->particles) {
    if (!particles || !particles->IsEmitting()) return false;
  }
  return true;
}

// --- puddles ---------------------------------------------------------------------------------

class Puddles : public JamScene {
 protected:
  Puddles() {
    game = Find<CleaningJamMinigame>("Puddles");
    squeezer = Find<GoodsMachine>("Squeezer");
  }
  int Shown() const {
    int shown = 0;
    for (const auto& puddle : game->jamPuddles) shown += puddle->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // What the game will do with the next report while filled, drawn from a copy of the world's
  // random state: the puddle it shows, or -1.
  int Predict() const {
    // Working on a copy leaves the world's generator where it was, so the game draws the same
    // numbers afterwards. The draws must keep the game's order: first the odds, then up to kPicks
    // indices, where a puddle already showing uses up a pick.
    engine::Random probe;
    probe.SetState(engine::World::Current().GetRandom().GetState());
    if (probe.Range(0, CleaningJamMinigame::kPuddleOdds) != 0) return -1;
    for (int pick = 0; pick < CleaningJamMinigame::kPicks; ++pick) {
      const int index = probe.Range(0, static_cast<int>(game->jamPuddles.size()));
      if (!game->jamPuddles[index]->ActiveSelf()) return index;
    }
    return -1;
  }
  // Raises the squeezer's event, so whatever listens to it runs, not the puddle game alone.
  void Report(MachineStates state) { squeezer->OnMachineProgress.Raise(0, 0.5f, state); }

  CleaningJamMinigame* game = nullptr;
  GoodsMachine* squeezer = nullptr;
};

TEST_F(Puddles, ProgressWhileNotFilledNeverShowsOne) {
  ASSERT_EQ(game->jamPuddles.size(), 4u);
  for (MachineStates state : {MachineStates::NotFilled, MachineStates::IsFilling, MachineStates::Invisible}) {
    // Sixty reports in each state make it unlikely that a puddle allowed by mistake would go
    // unnoticed.
    for (int i = 0; i < 60; ++i) Report(state);
  }
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("JamDirt"));
}

TEST_F(Puddles, WhileFilledOneShowsOnADrawOfZeroInTheColourOfTheFruitInTheMachine) {
  squeezer->OnAddingGoodsIntoMachine.Raise(Jam(JamFruitTypes::Mango), 1);
  EXPECT_EQ(game->fruitInMachine, JamFruitTypes::Mango);
  int reports = 0;
  int misses = 0;
  // The cap of 200 reports ends the loop if puddles stop appearing; the count of four after it
  // then fails.
  while (Shown() < 4 && reports < 200) {
    SCOPED_TRACE(reports);
    host.StepSeconds(0.5);  // the last "JamDirt" has ended
    ASSERT_FALSE(MinigameSoundPlayer::IsSoundPlaying("JamDirt"));
    // Must come after the time step, since anything drawing during those frames would make the
    // prediction stale.
    const int expected = Predict();
    const int before = Shown();
    // Straight to the game: the squeezer's own show draws from the same generator first.
    game->OnMachineProgress(0, 0.5f, MachineStates::Filled);
    ++reports;
    if (expected < 0) {
      // A miss is either a draw other than zero or a run of picks that hit only showing puddles.
      // Requiring at least one at the end proves that the odds are really applied.
      ++misses;
      EXPECT_EQ(Shown(), before);
      EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("JamDirt"));
      continue;
    }
    EXPECT_EQ(Shown(), before + 1);
    EXPECT_TRUE(game->jamPuddles[expected]->ActiveSelf());
    auto* renderer = game->jamPuddles[expected]->GetComponent<engine::VectorRenderer>();
    EXPECT_EQ(renderer->color.r, JamVisualizer::_mangoColor.r);
    EXPECT_EQ(renderer->color.b, JamVisualizer::_mangoColor.b);
    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("JamDirt"));
  }
  EXPECT_EQ(Shown(), 4);
  EXPECT_GT(misses, 0);

  // Every puddle out: nothing more shows and nothing plays.
  host.StepSeconds(0.5);
  // With all four showing, a draw of zero still finds no hidden puddle in any of its picks, so
  // going through the event is enough here and no prediction is needed.
  for (int i = 0; i < 60; ++i) Report(MachineStates::Filled);
  EXPECT_EQ(Shown(), 4);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("JamDirt"));
}

TEST_F(Puddles, AWipeHidesItsPuddleAndQuickWipesPlayOneBroom) {
  // Shows the puddles directly, without the random draw, so the wipes start from a known state.
  for (const auto& puddle : game->jamPuddles) game->ActivateAndUpdatePuddle(puddle.Get());
  ASSERT_EQ(Shown(), 4);
  auto wipe = [this](int index) {
    game->jamPuddles[index]->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({});
  };

  wipe(2);
  EXPECT_FALSE(game->jamPuddles[2]->ActiveSelf());
  EXPECT_EQ(Shown(), 3);
  const int broom = game->lastSweepSoundId;
  EXPECT_GE(broom, 0);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(broom));
  // The brush effect is checked one frame after the wipe.
  host.StepFrames(1);
  EXPECT_TRUE(Playing(game->brushEffect.Get()));

  // Only 0.1 s later the first broom still sounds, so the second wipe must keep its id instead of
  // starting another.
  host.StepSeconds(0.1);
  wipe(0);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(game->lastSweepSoundId, broom);

  // Once the broom has ended, the next wipe sweeps again.
  host.StepSeconds(1.0);
  ASSERT_FALSE(MinigameSoundPlayer::IsSoundPlaying(broom));
  wipe(3);
  EXPECT_NE(game->lastSweepSoundId, broom);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(game->lastSweepSoundId));

  // A report for a hidden puddle, or for none, leaves every puddle as it is.
  game->inputConnector->InputProgressing(2, 1.0f, nullptr);
  // Wipes of 2, 0 and 3 have left only puddle 1 showing. Index 2 is in range but hidden, and 9
  // lies past the four puddles; neither report may touch puddle 1.
  game->inputConnector->InputProgressing(9, 1.0f, nullptr);
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(game->jamPuddles[1]->ActiveSelf());
}

// --- sugar -----------------------------------------------------------------------------------

class Sugar : public JamScene {
 protected:
  Sugar() {
    game = Find<SugarMinigame>("SugarGame");
    package = game->draggingTransform.Get();
    // Read before any test moves the package, as the flight home is measured against this point.
    home = package->Position();
    jarPoint = game->triggerChecker->GetTransform()->Position();
  }
  int JarFrame() const { return game->sugarJar->CurrentFrame(); }
  // Over the jar's trigger, as a drag would leave it, for a few physics steps.
  void OverTheJar() {
    package->SetPosition(jarPoint);
    // At 60 frames a second this is six frames, enough for the physics to notice the overlap.
    host.StepSeconds(0.1);
  }

  SugarMinigame* game = nullptr;
  engine::Transform* package = nullptr;
  engine::Vector3 home;
  engine::Vector3 jarPoint;
};

TEST_F(Sugar, DroppedOverTheJarTheSugarShowsUntilThePackageHasLeftOnItsWayHome) {
  EXPECT_EQ(JarFrame(), 0);
  OverTheJar();
  EXPECT_EQ(JarFrame(), 1);
  EXPECT_TRUE(Playing(game->sugarParticle.Get()));
  const int sound = game->sugarSoundId;
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(sound));

  // Stands in for the player letting go, which starts the flight home.
  game->draggingObj->OnDragStop.Raise(game->draggingObj.Get());
  const auto* trigger = dynamic_cast<engine::BoxCollider*>(game->triggerChecker->myCollider.Get());
  const auto* own = dynamic_cast<engine::BoxCollider*>(game->draggingCollider.Get());
  ASSERT_NE(trigger, nullptr);
  ASSERT_NE(own, nullptr);
  // Two boxes overlap along x while their centres are closer than half the sum of their widths:
  // widths of 1 and 0.5 would touch up to 0.75.
  const float reach = (trigger->size->x + own->size->x) / 2.0f;
  // Guards against a loop that never runs, which would leave the check inside it untested.
  bool sawItShowingOnTheWay = false;
  // A physics step may pass between the move and the exit.
  while (std::fabs(package->Position().x - jarPoint.x) < reach) {
    EXPECT_EQ(JarFrame(), 1);
    sawItShowingOnTheWay = true;
    host.StepFrames(1);
  }
  EXPECT_TRUE(sawItShowingOnTheWay);
  // Three more frames give the exit time to arrive before the jar, particles and sound id are
  // checked.
  host.StepSeconds(0.05);
  EXPECT_EQ(JarFrame(), 0);
  EXPECT_FALSE(Playing(game->sugarParticle.Get()));
  EXPECT_EQ(game->sugarSoundId, -1);

  // By now more than the 0.4 s flight has passed since the release, so the package must be home.
  host.StepSeconds(0.4);
  EXPECT_TRUE(engine::Vector3::Distance(package->Position(), home) < 1e-3f);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(sound));
}

TEST_F(Sugar, TheHomewardFlightTakesFourTenths) {
  package->SetPosition(home + engine::Vector3(1, 0, 0));
  const float released = Now();
  game->draggingObj->OnDragStop.Raise(game->draggingObj.Get());
  // The time limit of one second only stops a flight that never lands; the duration itself is
  // checked next, to within two frames.
  host.StepUntil([&] { return engine::Vector3::Distance(package->Position(), home) < 1e-4f; }, 1.0);
  EXPECT_NEAR(Now() - released, 0.4f, 2.0f / 60.0f);
}

TEST_F(Sugar, OtherCollidersOverTheJarAreIgnored) {
  auto* other = engine::SceneObject::Create("Spoonful");
  other->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  other->AddComponent<engine::Rigidbody>()->isKinematic = true;
  other->GetTransform()->SetPosition(jarPoint);
  host.StepSeconds(0.1);
  EXPECT_EQ(JarFrame(), 0);
  EXPECT_EQ(game->sugarSoundId, -1);
  // Taking the other box away again checks that its exit is ignored as well as its enter.
  other->GetTransform()->SetPosition(jarPoint + engine::Vector3(5, 0, 0));
  host.StepSeconds(0.1);
  EXPECT_EQ(JarFrame(), 0);

  // The package's own exit after another's enter still clears.
  OverTheJar();
  EXPECT_EQ(JarFrame(), 1);
}

}  // namespace
