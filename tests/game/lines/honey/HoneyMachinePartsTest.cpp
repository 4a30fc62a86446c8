/*
 * Tests the honey machines' parts singly, outside their scene: what fills, squeezes, pops up,
 * bursts, shows a level or plays a sound. The glass and the pop-up are handed a machine and follow
 * its events, while the other parts are called directly. Several parts hold a state that makes
 * them ignore calls, such as locked, playing or not held, so the tests make the same call on both
 * sides of that state. Stepped time is chosen to fall between the moments at which tweens,
 * particles and sounds end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "game/farm/critters/BeeWorld.h"
#include "game/foundation/animation/PoppingUpScaling.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/lines/LineTypes.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/honey/HoneyGlass.h"
#include "game/lines/honey/HoneyJamComb.h"
#include "game/lines/honey/HoneyMachinePopUp.h"
#include "game/lines/honey/HoneyRotateFeedBack.h"
#include "game/lines/honey/HoneySoundPlayer.h"
#include "game/lines/honey/HoneyVisualizer.h"
#include "support/MathExpect.h"

using namespace farm;
using farm::test_support::SoundWorld;

namespace {

class HoneyParts : public ::testing::Test, public SoundWorld {
 protected:
  HoneyParts() : SoundWorld({"HoneyMachineValve", "FillingHoneyComb3", "HoneyFlower2"}, [] { RegisterLineTypes(); }) {}

  GoodsMachine* Machine(const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    return object->AddComponent<GoodsMachine>();
  }
};

TEST_F(HoneyParts, AGlassFillsWithItsMachinesProgressOnceUnlockedAndWhileItHoldsAGood) {
  struct Case {
    float fraction;
    int frame;
  };
  // Four steps between five frames; the top frame comes a hair before the end.
  const std::vector<Case> cases = {{0.0f, 0}, {0.37f, 1}, {0.38f, 2}, {0.5f, 2}, {0.87f, 3}, {1.0f, 4}};
  GoodsMachine* machine = Machine("Valve");
  auto* object = engine::SceneObject::Create("Glass");
  object->SetActive(false);
  auto* frames = object->AddComponent<engine::VectorFrameAnimator>();
  // The five slots share one asset, which is enough because only the frame index is read.
  frames->SetFrames(std::vector<std::shared_ptr<engine::VectorAsset>>(5, std::make_shared<engine::VectorAsset>()));
  auto* glass = object->AddComponent<HoneyGlass>();
  glass->goodsMachine = machine;
  glass->svgAnimator = frames;
  object->SetActive(true);

  machine->goodInMachine = std::make_shared<HoneyData>();
  machine->OnMachineProgress.Raise(0, 0.5f, MachineStates::Filled);
  EXPECT_EQ(frames->CurrentFrame(), 0) << "locked until the scene unlocks it";
  glass->Reset();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    // The expected frames match fraction * 4 rounded: 0.37 gives 1.48 and frame 1, 0.38 gives 1.52
    // and frame 2, 0.87 gives 3.48 and frame 3.
    EXPECT_EQ(HoneyGlass::FillFrame(5, c.fraction), c.frame);
    machine->OnMachineProgress.Raise(0, c.fraction, MachineStates::Filled);
    EXPECT_EQ(frames->CurrentFrame(), c.frame);
  }
  // Lock() empties the glass at once and makes it deaf to progress until the next Reset().
  glass->Lock();
  EXPECT_EQ(frames->CurrentFrame(), 0);
  machine->OnMachineProgress.Raise(0, 0.5f, MachineStates::Filled);
  EXPECT_EQ(frames->CurrentFrame(), 0);
  glass->Reset();
  // The glass is unlocked again here, so the missing good is the only thing left that can keep it
  // at frame 0.
  machine->goodInMachine.reset();
  machine->OnMachineProgress.Raise(0, 0.5f, MachineStates::NotFilled);
  EXPECT_EQ(frames->CurrentFrame(), 0) << "an empty machine fills no glass";
}

TEST_F(HoneyParts, ASqueezerSquashesFlatAndComesBackToItsShareOfTheFirstScale) {
  auto* object = engine::SceneObject::Create("Squeezer");
  object->GetTransform()->SetLocalScale({2, 2, 2});
  auto* squeezer = object->AddComponent<HoneyJamComb>();
  squeezer->duration = 0.5f;
  // The argument is the share taken away: 0.25 leaves 0.75, and with a first scale of 2 the
  // squeezer comes back to 1.5.
  squeezer->SetScale(0.25f);
  EXPECT_FLOAT_EQ(squeezer->newScale, 0.75f);
  squeezer->Play();
  host.StepSeconds(0.3);
  // Had this call restarted the squeeze, the flat point would move from 0.5 s to 0.8 s, and the
  // height 0.48 s in would not be near 0.
  squeezer->Play();  // while squeezing: ignored
  host.StepSeconds(0.18);
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 0.0f, 0.05f);
  // Only the height is squashed; the width keeps its scale.
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 2.0f);
  host.StepSeconds(0.62);
  EXPECT_TRUE(engine::testing::Near(object->GetTransform()->LocalScale(), {1.5f, 1.5f, 1.5f}));
  EXPECT_FALSE(squeezer->isPlaying);

  squeezer->Play();
  host.StepSeconds(0.2);
  // Called in mid-squeeze, Reset() returns to the first scale of 2, not to the reduced 1.5. The
  // second of stepping below would show any tween still writing the scale.
  squeezer->Reset();
  EXPECT_EQ(object->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(squeezer->newScale, 1.0f);
  EXPECT_FALSE(squeezer->isPlaying);
  host.StepSeconds(1.0);
  EXPECT_EQ(object->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2)) << "its tweens are gone";
}

TEST_F(HoneyParts, AMachinesPartsPopUpTogetherOnceAndTheLastOneToFinishTellsTheMachine) {
  GoodsMachine* machine = Machine("Press");
  int poppedUp = 0;
  machine->OnMachinePoppedUp.Add([&poppedUp] { ++poppedUp; });
  auto* object = engine::SceneObject::Create("PopUp");
  object->SetActive(false);
  std::vector<PoppingUpScaling*> parts;
  // The parts end at 0.3 s and 0.8 s, so the check after 0.5 s falls between them and the one
  // after 1.0 s comes after both.
  for (float time : {0.3f, 0.8f}) {
    auto* part = engine::SceneObject::Create("Part", object->GetTransform())->AddComponent<PoppingUpScaling>();
    part->poppingUpTime = time;
    parts.push_back(part);
  }
  auto* popUp = object->AddComponent<HoneyMachinePopUp>();
  popUp->goodsMachine = machine;
  for (auto* part : parts) popUp->poppingUpObjects.emplace_back(part);
  int finished = 0;
  popUp->OnPopUpdateFinishHandler.AddListener([&finished] { ++finished; });
  object->SetActive(true);
  host.StepFrames(1);

  machine->ActivateMachine();
  // This flag is set as soon as the pop-up starts, while both parts are still growing. It marks
  // that the pop-up has been used, not that the scaling is over.
  EXPECT_TRUE(popUp->popUpFinished);
  EXPECT_EQ(popUp->poppingUpCounter, 2);
  host.StepSeconds(0.5);
  EXPECT_EQ(poppedUp, 0) << "one part is still on its way";
  host.StepSeconds(0.5);
  EXPECT_EQ(poppedUp, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(machine->GetMachineState(), MachineStates::NotFilled);
  machine->OnMakingMachineVisible.Raise();  // seen again: the parts stay up
  host.StepSeconds(1.0);
  EXPECT_EQ(poppedUp, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(HoneyParts, TheValveBurstsOnlyWhileHeldAndNotWhileItsDropsStillFall) {
  auto* object = engine::SceneObject::Create("Valve");
  auto* first = engine::SceneObject::Create("Drops", object->GetTransform())->AddComponent<engine::ParticleSystem>();
  auto* second = engine::SceneObject::Create("Splash", object->GetTransform())->AddComponent<engine::ParticleSystem>();
  for (auto* system : {first, second}) {
    system->main.loop = false;
    system->main.duration = 0.5f;
    system->Stop();
  }
  auto* valve = object->AddComponent<HoneyRotateFeedBack>();
  valve->rotateParticles = {first, second};
  // The valve is not held yet, so Play() must give neither drops nor sound.
  valve->Play(0.3f);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(Playing().empty());
  valve->SetTaping(true);
  valve->Play(0.3f);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(Playing(), std::vector<std::string>{"HoneyMachineValve"});
  host.StepSeconds(0.2);
  // One system is stopped by hand while the other is 0.2 s into its 0.5 s. Play() must then
  // restart nothing, and the valve sound, which has run out by now, must not be heard again.
  second->Stop();
  valve->Play(0.5f);
  EXPECT_FALSE(second->IsPlaying()) << "the first system still plays, so the burst is not over";
  EXPECT_TRUE(Playing().empty());
}

TEST_F(HoneyParts, TheHoneyViewShowsOnlyTheGraphicOfItsLevel) {
  GoodVisualizer* view = GoodsManager::GetNewVisualizer(GoodTypes::Honey);
  auto* honey = dynamic_cast<HoneyVisualizer*>(view);
  ASSERT_NE(honey, nullptr);
  ASSERT_EQ(honey->honeyLevelGraphics.size(), 4u);
  ASSERT_NE(honey->honeyData, nullptr);
  EXPECT_EQ(honey->HoneyType(), HoneyTypes::Honey);
  // Level 4 lies past the last graphic, index 3, so all four are hidden while Level() still says
  // 4.
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    honey->ChangeLevel(level);
    EXPECT_EQ(honey->Level(), level);
    for (int graphic = 0; graphic < 4; ++graphic) {
      EXPECT_EQ(honey->honeyLevelGraphics[graphic]->GetSceneObject()->ActiveSelf(), graphic == level);
    }
  }
  // Writing the data directly bypasses ChangeLevel(), so the graphics follow only after
  // RefreshGraphics().
  honey->honeyData->level = 2;
  honey->RefreshGraphics();
  EXPECT_TRUE(honey->honeyLevelGraphics[2]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
}

TEST_F(HoneyParts, TheSoundRelayPlaysTheNumberedSoundsByTheirFullNames) {
  auto* sounds = engine::SceneObject::Create("HoneySounds")->AddComponent<HoneySoundPlayer>();
  sounds->PlayHoneyCombFilling(3);
  EXPECT_EQ(Playing(), std::vector<std::string>{"FillingHoneyComb3"});
  host.StepSeconds(0.2);
  // Goes by method name with the number as argument, and must end in the same kind of sound name:
  // 2 gives HoneyFlower2.
  EXPECT_TRUE(sounds->ReceiveMessage("PlayHoneyFlower", 2));
  EXPECT_EQ(Playing(), std::vector<std::string>{"HoneyFlower2"});
  host.StepSeconds(0.2);
  sounds->PlayHoneyMachineValve();
  EXPECT_EQ(Playing(), std::vector<std::string>{"HoneyMachineValve"});
}

}  // namespace
