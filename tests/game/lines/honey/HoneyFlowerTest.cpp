/*
 * Drives honey flowers from touch to picture: an input counts taps, a flower shows its growth as a
 * frame, and a bed passes a machine's events on to its flowers. The fixture builds these objects
 * by hand and gathers what the input reports in two counters and a progress list. Time moves only
 * when a test steps the host, so sounds and tweens run out just where a step lets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/farm/critters/BeeWorld.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/lines/LineTypes.h"
#include "game/lines/honey/HoneyFlower.h"
#include "game/lines/honey/HoneyFlowerInput.h"
#include "game/lines/honey/HoneyFlowerMachineFeedback.h"

using namespace farm;
using farm::test_support::SoundWorld;

namespace {

std::vector<std::string> FlowerSounds() { return {"HoneyFlower1", "HoneyFlower2", "HoneyFlower3", "HoneyFlower4"}; }

class Flowers : public ::testing::Test, public SoundWorld {
 protected:
  Flowers() : SoundWorld(FlowerSounds(), [] { RegisterLineTypes(); }) {}

  // One flower input on its own receiver, reporting to a connector the test listens to.
  HoneyFlowerInput* Input(int taps) {
    auto* object = engine::SceneObject::Create("Flower");
    // Built while inactive, so the tap target, listeners and input list are in place before the
    // object is switched on.
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>();
    receiver = object->AddComponent<QZCommon::QZRaycastReceiver>();
    auto* input = object->AddComponent<HoneyFlowerInput>();
    input->noOfTapsToComplete = taps;
    input->flowerReadyHandler.AddListener([this] { ++ready; });
    auto* connector = object->AddComponent<InputConnector>();
    connector->inputSystems.emplace_back(input);
    connector->OnInputProgressing.Add([this](int, float p, const engine::TypeInfo*) { progress.push_back(p); });
    connector->OnInputFullyPerformed.Add([this](int) { ++completions; });
    object->SetActive(true);
    host.StepFrames(1);
    return input;
  }
  // Acts on the receiver of the latest Input() call; the pointer is null until then, so Input()
  // has to come first.
  void Tap() { receiver->OnReceiverTouchAndRelease({}); }

  HoneyFlower* Flower(const std::string& name = "Picture") {
    auto* object = engine::SceneObject::Create(name);
    auto* frames = object->AddComponent<engine::VectorFrameAnimator>();
    // 25 frames are five stages for each of five kinds; kind 4 at stage 4 shows the last one, 4 +
    // 4 * 5 = 24.
    std::vector<std::shared_ptr<engine::VectorAsset>> assets(25);
    for (auto& asset : assets) asset = std::make_shared<engine::VectorAsset>();
    frames->SetFrames(assets);
    return object->AddComponent<HoneyFlower>();
  }

  QZCommon::QZRaycastReceiver* receiver = nullptr;
  int ready = 0;
  int completions = 0;
  std::vector<float> progress;
};

TEST_F(Flowers, AGrownFlowerCallsABeeInsteadOfCompletingAndWaitsForIt) {
  HoneyFlowerInput* input = Input(3);
  Tap();
  Tap();
  EXPECT_EQ(ready, 0);
  Tap();
  EXPECT_EQ(ready, 1);
  // The third tap raises only flowerReadyHandler; the connector hears of completion when Finish()
  // is called.
  EXPECT_EQ(completions, 0);
  Tap();  // before the bee is back
  EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(input->currentTapCount, 3);
  // Finish() plays the part of the returning bee. It also zeroes the count, which is why the next
  // tap reports 1/3 again.
  input->Finish();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(input->currentTapCount, 0);
  Tap();
  EXPECT_EQ(progress.back(), 1.0f / 3.0f) << "counting again from the start";
}

TEST_F(Flowers, FinishWaitsForTheTapsButCompleteInputAlwaysCompletes) {
  HoneyFlowerInput* input = Input(3);
  // With 0 and then 1 of 3 taps made, Finish() changes nothing and keeps the counted tap.
  input->Finish();
  Tap();
  input->Finish();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(input->currentTapCount, 1);
  input->CompleteInput();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(input->currentTapCount, 0);
  // CompleteInput() does not look at the count: it completes again with no tap made.
  input->CompleteInput();
  EXPECT_EQ(completions, 2);
}

TEST_F(Flowers, AnInactiveInputAndFingersDownWithoutUseTouchAreIgnored) {
  HoneyFlowerInput* input = Input(2);
  receiver->OnReceiverTouch({});  // counted only with useTouch
  EXPECT_TRUE(progress.empty());
  input->ToggleInput(false);
  Tap();
  EXPECT_TRUE(progress.empty());
  input->ToggleInput(true);
  Tap();
  // One tap of two is 0.5, so the tap made while switched off was dropped, not stored.
  EXPECT_EQ(progress, std::vector<float>{0.5f});
}

TEST_F(Flowers, AFlowerShowsItsStageInItsKindsRowOfFrames) {
  HoneyFlower* flower = Flower();
  host.StepFrames(1);
  EXPECT_EQ(flower->currentFrameIndex, 0);
  for (int kind = 0; kind < HoneyFlower::flowTypeCount; ++kind) {
    // The bound is inclusive because stage 0 has a picture too. Kind 2 at stage 3 must show frame
    // 3 + 2 * 5 = 13.
    for (int stage = 0; stage <= HoneyFlower::flowStepCount; ++stage) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " stage " + std::to_string(stage));
      flower->flowTypeIndex = kind;
      flower->SetFrame(stage);
      EXPECT_EQ(flower->svgFrameAnimator->CurrentFrame(), stage + kind * 5);
    }
  }
}

TEST_F(Flowers, AFlowerSaysEachNewStageOnceAndStopsGrowingAtFour) {
  HoneyFlower* flower = Flower();
  host.StepFrames(1);
  for (int stage = 1; stage <= 4; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    flower->IncreaseFrame();
    EXPECT_EQ(flower->currentFrameIndex, stage);
    EXPECT_EQ(Playing(), std::vector<std::string>{"HoneyFlower" + std::to_string(stage)});
    // Lets this sound run out, so the next check finds the new stage's sound alone.
    host.StepSeconds(0.2);
  }
  // A fifth stage would show frame 5 for kind 0, which is already the first picture of kind 1.
  flower->IncreaseFrame();
  EXPECT_EQ(flower->currentFrameIndex, 4);
  EXPECT_TRUE(Playing().empty()) << "no second sound at the last stage";

  flower->Reset();
  EXPECT_EQ(flower->currentFrameIndex, 0);
  EXPECT_TRUE(Playing().empty());
  flower->IncreaseFrame();
  EXPECT_EQ(Playing(), std::vector<std::string>{"HoneyFlower1"});
  // A stage whose sound was the last one played stays quiet.
  host.StepSeconds(0.2);
  flower->SetFrame(1);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(Flowers, TheBedGrowsTheTappedFlowerAndRenewsAFinishedOne) {
  auto* bed = engine::SceneObject::Create("Bed");
  bed->SetActive(false);
  auto* machine = bed->AddComponent<GoodsMachine>();
  auto* feedback = bed->AddComponent<HoneyFlowerMachineFeedback>();
  std::vector<HoneyFlower*> flowers;
  std::vector<engine::ParticleSystem*> growing, finishing;
  for (int i = 0; i < 2; ++i) {
    flowers.push_back(Flower("Flower" + std::to_string(i)));
    feedback->honeyFlowers.emplace_back(flowers.back());
    auto particles = [&](const std::string& name) {
      auto* root = engine::SceneObject::Create(name);
      // The particle system sits below the root, and the feedback is handed the root, so it has to
      // reach the systems among the children.
      auto* system = engine::SceneObject::Create(name + " sparks", root->GetTransform())->AddComponent<engine::ParticleSystem>();
      // Nothing may play by itself here, or the IsPlaying checks would prove nothing about the
      // feedback.
      system->main.playOnAwake = false;
      system->main.loop = false;
      system->Stop();
      return system;
    };
    growing.push_back(particles("Grow" + std::to_string(i)));
    finishing.push_back(particles("Finish" + std::to_string(i)));
    feedback->flowerFinishParticles.emplace_back(finishing.back()->GetTransform()->Parent());
  }
  // Only the first flower has growing particles.
  feedback->flowerGrowingParticles.emplace_back(growing[0]->GetTransform()->Parent());
  bed->SetActive(true);
  host.StepFrames(1);

  // Flower 1 has no entry in the growing particles; it must still grow and punch without an error.
  machine->OnMachineProgress.Raise(1, 0.5f, MachineStates::Filled);
  EXPECT_EQ(flowers[1]->currentFrameIndex, 1);
  EXPECT_EQ(flowers[0]->currentFrameIndex, 0);
  EXPECT_TRUE(engine::Tweens::IsTweening(flowers[1]->GetTransform())) << "a punch of its scale";
  EXPECT_FALSE(growing[0]->IsPlaying());
  // Growth goes by the index alone: NotFilled grows flower 0 just as Filled grew flower 1.
  machine->OnMachineProgress.Raise(0, 0.5f, MachineStates::NotFilled);
  EXPECT_EQ(flowers[0]->currentFrameIndex, 1);
  EXPECT_TRUE(growing[0]->IsPlaying());
  machine->OnMachineProgress.Raise(2, 0.5f, MachineStates::Filled);  // no such flower
  host.StepSeconds(0.5);
  EXPECT_EQ(flowers[1]->GetTransform()->LocalScale(), engine::Vector3::One());

  machine->OnInputComplete.Raise(1);
  EXPECT_TRUE(finishing[1]->IsPlaying());
  EXPECT_FALSE(finishing[0]->IsPlaying());
  EXPECT_EQ(flowers[1]->currentFrameIndex, 0);
  // Renewal may draw another kind, so the expected frame follows the kind it has now.
  EXPECT_EQ(flowers[1]->svgFrameAnimator->CurrentFrame(), flowers[1]->flowTypeIndex * 5);
  machine->OnInputComplete.Raise(5);
  EXPECT_EQ(flowers[0]->currentFrameIndex, 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Flowers, ARenewedFlowerComesBackAsAnyOfTheFiveKinds) {
  HoneyFlower* flower = Flower();
  host.StepFrames(1);
  std::vector<bool> seen(HoneyFlower::flowTypeCount, false);
  // If the five kinds are drawn evenly, 200 resets miss one with a chance of about 5 * 0.8^200,
  // which is practically zero.
  for (int i = 0; i < 200; ++i) {
    flower->Reset();
    // These stop the test before a bad kind is used as an unchecked vector index.
    ASSERT_GE(flower->flowTypeIndex, 0);
    ASSERT_LT(flower->flowTypeIndex, HoneyFlower::flowTypeCount);
    seen[flower->flowTypeIndex] = true;
  }
  EXPECT_EQ(seen, std::vector<bool>(HoneyFlower::flowTypeCount, true));
}

}  // namespace
