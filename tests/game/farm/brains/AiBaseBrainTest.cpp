#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/farm/brains/AiBaseBrain.h"
#include "game/farm/brains/BrainWorld.h"

namespace farm {
namespace {

std::vector<std::string>* journal = nullptr;

class RecordingState : public AiBaseState {
 public:
  explicit RecordingState(std::string n) : name(std::move(n)) {}
  std::string name;
  void Start() override { journal->push_back("start " + name); }
};

class RecordingBrain : public AiBaseBrain {
  ENGINE_TYPE(RecordingBrain, AiBaseBrain)

 public:
  void StateComplete(AiBaseState* state) override {
    journal->push_back("complete " + static_cast<RecordingState*>(state)->name);
  }
  AiBaseState* State(int i) const { return StateAt(i); }

 protected:
  void CreateStates() override {
    states.push_back(std::make_unique<RecordingState>("a"));
    states.push_back(std::make_unique<RecordingState>("b"));
  }
};

class AiBaseBrainTest : public test::BrainWorld {
 protected:
  AiBaseBrainTest() { journal = &lines; }
  ~AiBaseBrainTest() override { journal = nullptr; }
  RecordingBrain* MakeBrain() {
    auto* brain = engine::SceneObject::Create("Brain")->AddComponent<RecordingBrain>();
    host.StepFrames(1);
    return brain;
  }
  std::vector<std::string> lines;
};

TEST_F(AiBaseBrainTest, StartsTheDefaultStateAndFollowsOnlyStatesThatEndByThemselves) {
  RecordingBrain* brain = MakeBrain();
  EXPECT_EQ(lines, (std::vector<std::string>{"start a"}));
  EXPECT_EQ(brain->currentState, brain->State(0));

  // Cancelling from outside and starting another: the new one runs once, no follow-up for the old.
  brain->currentState->Cancel();
  brain->StartNewState(brain->State(1));
  EXPECT_EQ(lines, (std::vector<std::string>{"start a", "start b"}));
  EXPECT_EQ(brain->currentState, brain->State(1));

  // Starting over a running state cancels it silently too.
  brain->StartNewState(brain->State(0));
  EXPECT_EQ(lines, (std::vector<std::string>{"start a", "start b", "start a"}));

  // A late completion of a state that is no longer current changes nothing.
  brain->State(1)->Complete(false);
  EXPECT_EQ(brain->currentState, brain->State(0));
  EXPECT_EQ(lines.size(), 3u);

  // The current one ending by itself asks the brain, with no state current meanwhile.
  brain->State(0)->Complete(false);
  EXPECT_EQ(lines.back(), "complete a");
  EXPECT_EQ(brain->currentState, nullptr);
}

}  // namespace
}  // namespace farm
