/*
 * Drives the stations of the jam scene one at a time and checks what the player would see and
 * hear, from the good's pictures through tree, squeezer and cooker to spoon and capper. Some tests
 * raise a machine's events by hand, which isolates the feedback from the machine's own progress;
 * others work the input components and let the host's clock carry the result through. The clock
 * moves only when a test steps the host, so state read straight after a call shows its immediate
 * effect, and later state needs a step first. Feedback fields are read directly, and sounds and
 * animations through the sound player and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/MachineGoodsStorage.h"
#include "game/foundation/machines/RotationInput.h"
#include "game/foundation/machines/TapInput.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/FruitMachineController.h"
#include "game/lines/jam/FruitMachineFeedback.h"
#include "game/lines/jam/JamCappingFeedback.h"
#include "game/lines/jam/JamCookerMachineFeedback.h"
#include "game/lines/jam/JamScene.h"
#include "game/lines/jam/JamSpoon.h"
#include "game/lines/jam/JamVisualizer.h"
#include "game/lines/jam/SqueezerMachineFeedback.h"
#include "support/MathExpect.h"
#include "toolkit/input/QZRaycastReceiver.h"

using namespace farm;
using farm::test_support::Jam;
using farm::test_support::JamScene;
using engine::testing::Near;

namespace {

// Length of one frame in seconds. Timed checks allow two of these, about 0.033 s, because an event
// can only be noticed on a frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

// True only if every particle system of the effect plays. A missing effect and an empty particle
// list count as not playing; without the empty check the loop would run zero times and report
// true.
bool Playing(EffectController* effect) {
  const FX* fx = effect ? effect->Effect() : nullptr;
  if (!fx || fx->particles.empty()) return false;
  for (const auto& particles : fx->particles) {
    if (!particles || !particles->IsPlaying()) return false;
  }
  return true;
}

// Compares all four channels, alpha included, with a small tolerance, since the colours are
// floats.
bool SameColor(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
         std::fabs(a.a - b.a) < 1e-4f;
}

// --- the good's view ------------------------------------------------------------------------

TEST(JamVisualizerColors, EachFruitHasItsColourAndAnyOtherKindIsWhite) {
  // The kinds are plain ints so that values outside the four fruits, 7 and -1, can be cast in and
  // reach the white fallback.
  const struct {
    int kind;
    engine::Color color;
  } cases[] = {{0, {0.702f, 0.886f, 0.188f, 1}}, {1, {0.922f, 0.659f, 0.247f, 1}}, {2, {0.769f, 0.478f, 0.624f, 1}},
               {3, {0.882f, 0.511f, 0.373f, 1}}, {7, engine::Color::White()},      {-1, engine::Color::White()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(SameColor(JamVisualizer::GetFruitColor(static_cast<JamFruitTypes>(c.kind)), c.color));
  }
}

class JamView : public JamScene {
 protected:
  // Builds the view through the goods manager, as for any other good. The result is null if the
  // manager returns another visualizer type, so check it before use.
  JamVisualizer* View(JamFruitTypes kind, int level) {
    return dynamic_cast<JamVisualizer*>(GoodsManager::GetVisualizerFromData(Jam(kind, level)));
  }
  // The order matters: the position in the list is the level whose picture it is, from 0 for the
  // fruit to 4 for the shop. The first entry goes through its scene object because fruitGraphic is
  // a component.
  static std::vector<bool> Shown(const JamVisualizer& view) {
    return {view.fruitGraphic->GetSceneObject()->ActiveSelf(), view.bucketGraphic->ActiveSelf(),
            view.openJarGraphic->ActiveSelf(), view.closedJarGraphic->ActiveSelf(), view.shopGraphic->ActiveSelf()};
  }
};

TEST_F(JamView, EachLevelShowsOnlyItsPictureInTheFruitsColour) {
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    JamVisualizer* view = View(JamFruitTypes::Blackberry, level);
    ASSERT_NE(view, nullptr);
    // Exactly one picture may be on. For level 2 this gives {false, false, true, false, false},
    // the open jar alone.
    std::vector<bool> expected(5, false);
    expected[level] = true;
    EXPECT_EQ(Shown(*view), expected);
    // The leading null keeps index and level equal: level 0 has no fluid to tint, as the fruit
    // shows its kind by a frame instead.
    const engine::VectorRenderer* fluids[] = {nullptr, view->bucketFluid.Get(), view->openJarFluid.Get(),
                                              view->closedJarFluid.Get(), view->shopJarFluid.Get()};
    if (level == 0) {
      // Both the stored index and the frame the animator really shows are checked, so an index
      // that never reached the animator would fail.
      EXPECT_EQ(view->fruitGraphic->CurrentFrameIndex(), 2);
      EXPECT_EQ(view->fruitGraphic->frameAnimator->CurrentFrame(), 2);
    } else {
      ASSERT_NE(fluids[level], nullptr);
      EXPECT_TRUE(SameColor(fluids[level]->color, JamVisualizer::_blackberryColor));
    }
  }
}

TEST_F(JamView, TheBucketsJuiceIsNotTheBucketAndAnUnknownKindShowsWhite) {
  JamVisualizer* view = View(JamFruitTypes::Mango, 1);
  ASSERT_NE(view->bucketFluid, nullptr);
  // The juice needs an object of its own, so that tinting and finding it cannot land on the
  // bucket's picture.
  EXPECT_NE(view->bucketFluid->GetSceneObject(), view->bucketGraphic.Get());
  EXPECT_TRUE(SameColor(view->bucketFluid->color, JamVisualizer::_mangoColor));

  // The kind is changed in the data behind the view's back; ChangeLevel has to read it again to
  // pick the new colour.
  view->jamData->fruitType = static_cast<JamFruitTypes>(7);
  // Black beforehand proves that the white found afterwards was set by ChangeLevel and was not
  // simply left there.
  view->openJarFluid->color = engine::Color::Black();
  view->ChangeLevel(2);
  EXPECT_TRUE(SameColor(view->openJarFluid->color, engine::Color::White()));
  EXPECT_EQ(view->Level(), 2);
  // Levels can also go back down, and the picture of the level just left must be switched off.
  view->ChangeLevel(0);
  EXPECT_EQ(Shown(*view), (std::vector<bool>{true, false, false, false, false}));
}

// --- the fruit tree --------------------------------------------------------------------------

TEST(FruitTreeKinds, FruitKindsFollowTheIdRanges) {
  // Each kind covers three ids: 0 to 2, 3 to 5, 6 to 8 and 9 to 11. The cases sit on both ends of
  // every range, and the ids just outside, -1 and 12, fall back to Apple.
  const struct {
    int id;
    JamFruitTypes kind;
  } cases[] = {{2, JamFruitTypes::Apple},      {3, JamFruitTypes::Mango},       {8, JamFruitTypes::Blackberry},
               {9, JamFruitTypes::Strawberry}, {12, JamFruitTypes::Apple},      {0, JamFruitTypes::Apple},
               {5, JamFruitTypes::Mango},      {6, JamFruitTypes::Blackberry},  {11, JamFruitTypes::Strawberry},
               {-1, JamFruitTypes::Apple}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(FruitMachineController::GetTypeFromControllerId(c.id), c.kind);
  }
}

// Follows a single fruit, Fruit3, and records each good the tree hands out together with its time.
class FruitTree : public JamScene {
 protected:
  FruitTree() {
    tree = Find<GoodsMachine>("FruitTree");
    fruit = engine::ObjectFinder::Find("Fruit3")->GetTransform();
    tap = Find<TapInput>("Fruit3");
    // A null view still adds an entry, so goodTimes and goods stay the same length and share their
    // indices. The listener captures this fixture, whose lists it fills.
    tree->OnGoodDone.Add([this](GoodVisualizer* view) {
      goodTimes.push_back(Now());
      goods.push_back(view ? view->Data() : nullptr);
    });
  }
  // Sends the touch through the raycast receiver instead of calling the tap input, so a
  // switched-off input can refuse it.
  void Tap() { Find<QZCommon::QZRaycastReceiver>("Fruit3")->OnReceiverTouch({}); }

  GoodsMachine* tree = nullptr;
  engine::Transform* fruit = nullptr;
  TapInput* tap = nullptr;
  std::vector<float> goodTimes;
  std::vector<std::shared_ptr<GoodData>> goods;
};

TEST_F(FruitTree, ATappedFruitShakesFallsBecomesItsGoodAndRegrowsThreeSecondsLater) {
  // Taken before the tap; both the landing point and the later regrowth are measured against it.
  const engine::Vector3 hanging = fruit->Position();
  const engine::Vector3 ground(hanging.x, 0.1f, hanging.z - 2.0f);
  Tap();
  const float tapped = Now();
  EXPECT_FALSE(tap->isActive);

  // The two steps bracket the start of the fall: nothing has moved at 0.18 s, while at 0.23 s the
  // fruit is lower and the sound is on.
  host.StepSeconds(0.18);  // shaking where it hangs
  EXPECT_TRUE(Near(fruit->Position(), hanging));
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("FruitDrop"));
  host.StepSeconds(0.05);  // falling
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("FruitDrop"));
  EXPECT_LT(fruit->Position().y, hanging.y);
  // Landing and good are separate moments: the fruit lies on the ground at 0.6 s, and the good
  // follows at 0.8 s, hence the list is still empty here.
  host.StepUntil([&] { return Near(fruit->Position(), ground, 1e-3f); }, 1.0);
  EXPECT_NEAR(Now() - tapped, 0.6f, 2 * kFrame);
  EXPECT_TRUE(goods.empty());

  host.StepUntil([&] { return !goods.empty(); }, 1.0);
  EXPECT_NEAR(goodTimes[0] - tapped, 0.8f, 2 * kFrame);
  auto jam = std::dynamic_pointer_cast<JamData>(goods[0]);
  ASSERT_NE(jam, nullptr);
  EXPECT_EQ(jam->FruitType(), JamFruitTypes::Mango);
  EXPECT_EQ(jam->level, 0);
  EXPECT_TRUE(Near(fruit->LocalScale(), engine::Vector3::Zero()));

  // Away until the regrowth: taps do nothing.
  Tap();
  // Stops just short of the three seconds, so that an input switched back on too early would be
  // caught; the next wait then covers the remaining moment.
  host.StepUntil([&] { return Now() - tapped >= 2.95f; }, 3.0);
  EXPECT_FALSE(tap->isActive);
  EXPECT_EQ(goods.size(), 1u);

  // The input comes back when regrowth begins, not when it ends: the fruit is already in place
  // here but reaches full size only within the next 0.55 s.
  host.StepUntil([&] { return tap->isActive; }, 0.2);
  EXPECT_NEAR(Now() - tapped, 3.0f, 2 * kFrame);
  EXPECT_TRUE(Near(fruit->Position(), hanging));
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("FruitGrow"));
  host.StepSeconds(0.55);
  EXPECT_TRUE(Near(fruit->LocalScale(), engine::Vector3::One(), 1e-3f));

  // A second round shows that the cycle can repeat. One second is enough, since the good comes 0.8
  // s after the tap.
  Tap();
  host.StepSeconds(1.0);
  EXPECT_EQ(goods.size(), 2u);
}

TEST_F(FruitTree, RegrowingAFruitOutsideTheTreeIsIgnored) {
  auto* feedback = Find<FruitMachineFeedback>("FruitTree");
  // Neither 12 nor -1 belongs to a fruit of the tree. The second of stepping afterwards gives any
  // delayed work time to show itself, and no start position may have been stored.
  feedback->StartFruitRespawning(12);
  feedback->StartFruitRespawning(-1);
  feedback->StartFruitFallingAnimation(12);
  host.StepSeconds(1.0);
  EXPECT_TRUE(feedback->fruitStartPos.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// --- the squeezer ----------------------------------------------------------------------------

class Squeezer : public JamScene {
 protected:
  Squeezer() {
    machine = Find<GoodsMachine>("Squeezer");
    feedback = Find<SqueezerMachineFeedback>("Squeezer");
    juice = Find<JamLiquid>("Squeezer/Body/Juice");
    visual = Find<AnimalVisual>("Jumper");
  }
  // Raises the progress event directly, so a test can choose any progress and state without
  // filling the machine.
  void Report(float progress, MachineStates state = MachineStates::Filled) {
    machine->OnMachineProgress.Raise(0, progress, state);
  }
  float JuiceHeight() const { return juice->liquidObj->GetTransform()->LocalPosition().y; }

  GoodsMachine* machine = nullptr;
  SqueezerMachineFeedback* feedback = nullptr;
  JamLiquid* juice = nullptr;
  AnimalVisual* visual = nullptr;
};

// Timeline: the report of 0.2 starts the jump, 0.6 arrives 0.1 s into it, the animal is still high
// at 0.2 s and has landed at 0.3 s.
TEST_F(Squeezer, AJumpLastsThreeTenthsAndReportsDuringItOnlyMoveTheJuice) {
  Report(0.2f);
  const float jumped = Now();
  EXPECT_TRUE(feedback->isAnimalBusy);
  EXPECT_EQ(log.CountContaining("Jumper plays Happy."), 1);
  EXPECT_EQ(visual->GetFaceType(), AnimalFaceType::Smiling);
  EXPECT_EQ(log.CountContaining("AnimalSoundPlayer plays QuazoCheer."), 1);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("FruitSquish"));

  host.StepSeconds(0.1);
  // Falls in the middle of the jump, so no second animation may start, but the progress must not
  // be lost: the juice is later expected at the height for 0.6.
  Report(0.6f);
  EXPECT_EQ(log.CountContaining("Jumper plays Happy."), 1);
  host.StepSeconds(0.1);
  EXPECT_GT(feedback->animalTransform->LocalPosition().y, 1.0f);

  host.StepUntil([&] { return !feedback->isAnimalBusy; }, 1.0);
  EXPECT_NEAR(Now() - jumped, 0.3f, 2 * kFrame);
  EXPECT_EQ(visual->GetFaceType(), AnimalFaceType::Normal);
  host.StepFrames(2);  // the splash starts on the next frame
  EXPECT_TRUE(Playing(feedback->splashParticle.Get()));
  EXPECT_NEAR(JuiceHeight(), juice->HeightAt(0.6f), 1e-3f);
  EXPECT_NEAR(feedback->animalTransform->LocalPosition().y, 0.14f, 1e-3f);

  // Once the animal has landed, the next report makes it jump again, which shows that the busy
  // flag was released.
  Report(0.8f);
  EXPECT_EQ(log.CountContaining("Jumper plays Happy."), 2);
}

TEST_F(Squeezer, ReportsWhileNotFilledChangeNothing) {
  const float before = JuiceHeight();
  for (MachineStates state : {MachineStates::NotFilled, MachineStates::IsFilling, MachineStates::Invisible}) {
    SCOPED_TRACE(static_cast<int>(state));
    Report(0.7f, state);
    // Gives the juice as long as a whole jump takes, so a delayed movement would be seen as well
    // as an immediate one.
    host.StepSeconds(0.3);
    EXPECT_FALSE(feedback->isAnimalBusy);
    EXPECT_FLOAT_EQ(JuiceHeight(), before);
  }
  EXPECT_EQ(log.CountContaining("Jumper plays Happy."), 0);
}

TEST_F(Squeezer, TheJuiceAndTheSplashTakeTheFruitsColour) {
  machine->OnAddingGoodsIntoMachine.Raise(Jam(JamFruitTypes::Strawberry), 1);
  EXPECT_TRUE(SameColor(juice->liquidRenderer->color, JamVisualizer::_strawberryColor));
  const FX* splash = feedback->splashParticle->Effect();
  ASSERT_NE(splash, nullptr);
  // An empty list would let the colour loop below pass without checking anything.
  ASSERT_FALSE(splash->particles.empty());
  for (const auto& particles : splash->particles) {
    EXPECT_TRUE(SameColor(particles->main.startColor, JamVisualizer::_strawberryColor));
  }
}

// --- the cooker ------------------------------------------------------------------------------

class Cooker : public JamScene {
 protected:
  // Looks up the cooker's parts once the base fixture has set up the scene. The wheel is the input
  // that real turning goes through, while Report bypasses it.
  Cooker() {
    machine = Find<GoodsMachine>("Cooker");
    feedback = Find<JamCookerMachineFeedback>("Cooker");
    wheel = Find<RotationInput>("Cooker/Wheel");
  }
  // A bucket dropped where the squeezer leaves it, carried into the cooker.
  void BucketIn(JamFruitTypes kind) {
    // Takes the real route by way of the squeezer's storage, so the machine's own filling and
    // pop-up events fire. ASSERT_TRUE leaves only this helper, which therefore has to return void.
    Find<MachineGoodsStorage>("SqueezerStorage")->AddAndMoveGoodToStorage(
        GoodsManager::GetVisualizerFromData(Jam(kind, 1)));
    ASSERT_TRUE(host.StepUntil([&] { return machine->GetMachineState() == MachineStates::Filled; }, 5.0));
    host.StepFrames(2);  // effects start on the next frame
  }
  void Report(float progress, MachineStates state = MachineStates::Filled) {
    machine->OnMachineProgress.Raise(0, progress, state);
  }
  AnimatedFlow::JamStates Flow() const { return feedback->jamFlow->currentState; }
  // The jar's fill as a frame from 0, empty, to 4, full.
  int JarFrame() const { return feedback->jamJar->jamAnimator->CurrentFrameIndex(); }
  bool JarShown() const { return feedback->jamJar->GetSceneObject()->ActiveSelf(); }
  bool LiquidShown() const { return feedback->jamLiquid->liquidObj->ActiveSelf(); }

  GoodsMachine* machine = nullptr;
  JamCookerMachineFeedback* feedback = nullptr;
  RotationInput* wheel = nullptr;
};

TEST_F(Cooker, OneFlowPerQuarterAtMostOnePerReport) {
  using S = JamCookerMachineFeedback::CookerStates;
  // Announces the bucket by event alone, so the steps can be tested without waiting for it to
  // travel.
  machine->OnAddingGoodsIntoMachine.Raise(Jam(JamFruitTypes::Apple, 1), 1);
  Report(0.0f);
  EXPECT_EQ(feedback->currentState, S::Idle);
  EXPECT_EQ(Flow(), AnimatedFlow::JamStates::Hidden);

  Report(0.6f);
  EXPECT_EQ(feedback->currentState, S::Working);
  EXPECT_EQ(feedback->currentStep, 0);
  EXPECT_EQ(Flow(), AnimatedFlow::JamStates::ShowingAnimated);
  // The flow must have run out before the next report; otherwise a new flow could not be told from
  // the old one.
  host.StepSeconds(1.0);
  ASSERT_EQ(Flow(), AnimatedFlow::JamStates::Hidden);

  // Past two quarters at once: one more flow, one step.
  Report(0.9f);
  EXPECT_EQ(feedback->currentStep, 1);
  EXPECT_EQ(Flow(), AnimatedFlow::JamStates::ShowingAnimated);
  host.StepSeconds(1.0);
  // Lower than the 0.9 before it, yet it earns a step: 0.55 lies past the second quarter, and
  // steps are not tied to progress growing between reports.
  Report(0.55f);
  EXPECT_EQ(feedback->currentStep, 2);
  EXPECT_EQ(Flow(), AnimatedFlow::JamStates::ShowingAnimated);

  // Still flowing: the step counts, the flow is not restarted.
  host.StepSeconds(0.1);
  // The flow may have moved on to another phase by now, so its present state is remembered and
  // compared instead of a fixed one.
  const AnimatedFlow::JamStates running = Flow();
  Report(0.8f);
  EXPECT_EQ(feedback->currentStep, 3);
  EXPECT_EQ(Flow(), running);

  Report(1.0f);
  EXPECT_EQ(feedback->currentState, S::Done);
  EXPECT_EQ(JarFrame(), 4);
  // Done is final: neither a lower figure, a zero nor another high one may reopen the cooker,
  // lower its progress or count a further step.
  for (float late : {0.3f, 0.0f, 0.95f}) {
    SCOPED_TRACE(late);
    Report(late);
    EXPECT_EQ(feedback->currentState, S::Done);
    EXPECT_FLOAT_EQ(feedback->currentProgress, 1.0f);
    EXPECT_EQ(feedback->currentStep, 3);
  }
}

TEST_F(Cooker, ReportsWhileNotFilledAreIgnored) {
  machine->OnAddingGoodsIntoMachine.Raise(Jam(JamFruitTypes::Apple, 1), 1);
  // The same 0.6 starts a flow when the machine is filled, so the state alone makes the difference
  // here.
  Report(0.6f, MachineStates::NotFilled);
  Report(0.6f, MachineStates::IsFilling);
  EXPECT_EQ(feedback->currentState, JamCookerMachineFeedback::CookerStates::Idle);
  EXPECT_FLOAT_EQ(feedback->currentProgress, 0.0f);
  EXPECT_EQ(Flow(), AnimatedFlow::JamStates::Hidden);
}

TEST_F(Cooker, FromTheFireToTheOpenJarLeavingTwoSecondsAfterCompletion) {
  // Lit from the start; jar and jam hidden until a bucket comes.
  ASSERT_NE(feedback->fireAnimator->CurrentClip(), nullptr);
  EXPECT_EQ(feedback->fireAnimator->CurrentClip()->ClipName, "Burn");
  EXPECT_TRUE(feedback->fireAnimator->IsPlaying());
  EXPECT_FALSE(JarShown());
  EXPECT_FALSE(LiquidShown());
  bool stoveOnPopUp = false;
  // Sampled inside the event, so the stove must already be heard at the pop-up itself and not
  // merely by the time BucketIn returns.
  machine->OnMachinePoppedUp.Add([&] { stoveOnPopUp = MinigameSoundPlayer::IsSoundPlaying("StoveFire"); });
  std::vector<std::pair<float, GoodVisualizer*>> done;
  machine->OnGoodDone.Add([&](GoodVisualizer* view) { done.emplace_back(Now(), view); });

  BucketIn(JamFruitTypes::Strawberry);
  EXPECT_TRUE(stoveOnPopUp);
  for (const auto& fire : feedback->fireParticles) EXPECT_TRUE(Playing(fire.Get()));
  EXPECT_TRUE(JarShown());
  EXPECT_TRUE(LiquidShown());
  EXPECT_EQ(JarFrame(), 0);
  EXPECT_TRUE(SameColor(feedback->jamJar->jamRenderer->color, JamVisualizer::_strawberryColor));
  EXPECT_TRUE(SameColor(feedback->jamLiquid->liquidRenderer->color, JamVisualizer::_strawberryColor));
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(feedback->cookingSoundId));
  EXPECT_TRUE(Playing(feedback->steamParticle.Get()));

  // The first portion: once the flow has run in, the jar shows the progress.
  wheel->OnAngleChanged(-0.6f * wheel->degreesRotatedToFinish);
  // The jar does not fill at the moment of turning; it waits until the jam has flowed in and the
  // flow starts to hide.
  EXPECT_EQ(JarFrame(), 0);
  ASSERT_TRUE(host.StepUntil([&] { return Flow() == AnimatedFlow::JamStates::HiddenAnimated; }, 2.0));
  EXPECT_EQ(JarFrame(), 2);  // round(4 x 0.6)

  // Kept before completion, so the later check asks about this very sound whatever the field holds
  // by then.
  const int cooking = feedback->cookingSoundId;
  // Together with the first turn this makes 0.6 + 0.45 = 1.05 of the full rotation, just past the
  // finish. The angles are negative because that is the direction in which the wheel makes
  // progress.
  wheel->OnAngleChanged(-0.45f * wheel->degreesRotatedToFinish);
  const float completed = Now();
  EXPECT_EQ(feedback->currentState, JamCookerMachineFeedback::CookerStates::Done);
  EXPECT_FALSE(LiquidShown());
  EXPECT_EQ(JarFrame(), 4);
  // Checks emission and not playing, because steam already in the air may live on after the source
  // has stopped.
  EXPECT_FALSE(feedback->steamParticle->Effect()->particles[0]->IsEmitting());
  host.StepSeconds(0.6);  // its own fade
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(cooking));

  // More turning while the jar waits makes no second jar.
  wheel->OnAngleChanged(-1.1f * wheel->degreesRotatedToFinish);
  ASSERT_TRUE(host.StepUntil([&] { return !done.empty(); }, 3.0));
  // Measured from completion, so the 0.6 s already stepped for the fade is part of the two
  // seconds.
  EXPECT_NEAR(done[0].first - completed, 2.0f, 2 * kFrame);
  ASSERT_NE(done[0].second, nullptr);
  EXPECT_EQ(done[0].second->Level(), 2);
  EXPECT_FALSE(JarShown());
  // Longer than the two-second delay, so a second jar set off by the extra turning would have
  // arrived by now.
  host.StepSeconds(3.0);
  EXPECT_EQ(done.size(), 1u);
}

// --- the spoon -------------------------------------------------------------------------------

TEST_F(JamScene, TheSpoonSwingsWithTheWheelsTurn) {
  auto* spoon = Find<JamSpoon>("Spoon");
  // The counter grows by 0.02 per degree and serves as an angle in radians: 78.54 gives 1.5708, a
  // quarter circle. The tilt follows 10 times its cosine about x and 20 times its sine about z, so
  // 0 gives (10, 0, 0) and 157.08, half a circle, gives (-10, 0, 0).
  const struct {
    float degrees;
    engine::Vector3 euler;
  } cases[] = {{0.0f, {10, 0, 0}}, {78.54f, {0, 0, 20}}, {-78.54f, {0, 0, -20}}, {157.08f, {-10, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    // The counter accumulates over calls, so each case has to start from zero.
    spoon->spoonRotationCounter = 0.0f;
    spoon->UpdateRotation(c.degrees);
    EXPECT_TRUE(engine::testing::SameRotation(spoon->GetTransform()->LocalRotation(), engine::Quaternion::Euler(c.euler), 0.05f));
  }
  // The wheel's own reports drive it.
  spoon->spoonRotationCounter = 0.0f;
  // Each report is an increment: two of 39.27 add 0.7854 each and end at 1.5708, the same pose as
  // a single turn of 78.54.
  spoon->FarmDragRotatePhysics->OnAngleChanged.Raise(39.27f);
  spoon->FarmDragRotatePhysics->OnAngleChanged.Raise(39.27f);
  EXPECT_NEAR(spoon->spoonRotationCounter, 1.5708f, 1e-4f);
  EXPECT_TRUE(engine::testing::SameRotation(spoon->GetTransform()->LocalRotation(), engine::Quaternion::Euler(0, 0, 20), 0.05f));
}

// --- the capping machine ---------------------------------------------------------------------

TEST_F(JamScene, TheCapperShowsTheJarInItsColourAndClosesItWithSoundAndSparkle) {
  auto* machine = Find<GoodsMachine>("Capper");
  auto* feedback = Find<JamCappingFeedback>("Capper");
  EXPECT_FALSE(feedback->emptyJar->ActiveSelf());
  EXPECT_FALSE(feedback->jarCap->ActiveSelf());

  // An event without a good must leave the jar and its cap hidden, as there is no fruit to take a
  // colour from.
  machine->OnAddingGoodsIntoMachine.Raise(nullptr, 1);
  EXPECT_FALSE(feedback->emptyJar->ActiveSelf());
  machine->OnAddingGoodsIntoMachine.Raise(Jam(JamFruitTypes::Blackberry, 2), 1);
  EXPECT_TRUE(feedback->emptyJar->ActiveSelf());
  EXPECT_TRUE(feedback->jarCap->ActiveSelf());
  EXPECT_TRUE(SameColor(feedback->jarFilling->color, JamVisualizer::_blackberryColor));

  // Closing needs no view: the jar and cap are put away and the sound starts even when the event
  // carries null.
  machine->OnGoodDone.Raise(nullptr);
  EXPECT_FALSE(feedback->emptyJar->ActiveSelf());
  EXPECT_FALSE(feedback->jarCap->ActiveSelf());
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("JamGlassCap"));
  // The sound is on at once, but the sparkle needs one frame to begin.
  host.StepFrames(1);
  EXPECT_TRUE(Playing(feedback->cappingEffect.Get()));
}

}  // namespace
