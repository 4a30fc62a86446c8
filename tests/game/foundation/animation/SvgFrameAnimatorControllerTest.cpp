#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"

using namespace engine;
using farm::SvgFrameAnimatorController;

namespace {

// A controller over an animator of `frames` frames, on 100 frames per second, recording every
// frame it reports and when each loop and the whole run end.
class FrameController : public ::testing::Test {
 protected:
  void Make(int frames) {
    SceneObject* object = SceneObject::Create("Coin");
    object->AddComponent<VectorRenderer>();
    animator = object->AddComponent<VectorFrameAnimator>();
    std::vector<std::shared_ptr<VectorAsset>> assets;
    for (int i = 0; i < frames; ++i)
      assets.push_back(std::make_shared<VectorAsset>("F" + std::to_string(i), Vector2(1, 1)));
    animator->SetFrames(assets);
    controller = object->AddComponent<SvgFrameAnimatorController>();
    controller->frameAnimator = animator;
    controller->OnFrameIndexChanged.Add([this](int frame) {
      shown.push_back(frame);
      shownAt.push_back(Now());
    });
    controller->OnFrameAnimationStepComplete.Add([this](SvgFrameAnimatorController*) { loopEnds.push_back(Now()); });
    controller->OnFrameAnimationComplete.Add([this](SvgFrameAnimatorController* c) {
      completions.push_back(Now());
      EXPECT_EQ(c, controller);
    });
    host.StepFrames(1);
  }
  double Now() { return host.GetWorld().GetClock().time; }
  // The time the run started: the frame before the tween's first update.
  void Begin() {
    shown.clear();
    shownAt.clear();
    start = Now();
  }

  HeadlessHost host{{}, 100.0};
  VectorFrameAnimator* animator = nullptr;
  SvgFrameAnimatorController* controller = nullptr;
  std::vector<int> shown;
  std::vector<double> shownAt;
  std::vector<double> loopEnds;
  std::vector<double> completions;
  double start = 0;
};

TEST_F(FrameController, ARestartLoopShowsEachFrameForAThirdOfAPassOfTwoFramesTime) {
  Make(3);
  Begin();
  controller->Play(0, 2, -1, LoopType::Restart);
  host.StepSeconds(0.5);

  ASSERT_GE(shown.size(), 9u);
  // StopAt shows the first frame, and the first tween value shows it again.
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 8), (std::vector<int>{0, 0, 1, 2, 0, 1, 2, 0}));
  ASSERT_GE(loopEnds.size(), 3u);
  EXPECT_NEAR(loopEnds[0] - start, 0.16, 0.011);
  for (size_t i = 1; i < loopEnds.size(); ++i) EXPECT_NEAR(loopEnds[i] - loopEnds[i - 1], 0.16, 0.011);
  // The last frame gets a whole frame's time before the pass wraps, as the others do.
  const double first = shownAt[2] - shownAt[1];
  const double last = shownAt[4] - shownAt[3];
  EXPECT_NEAR(first, 0.16 / 3, 0.011);
  EXPECT_NEAR(last, first, 0.011);
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(controller->IsPlaying());
}

TEST_F(FrameController, PlayRunsEveryFrameOnceAndCompletesOnceAtTheEnd) {
  Make(5);
  EXPECT_FLOAT_EQ(controller->GetDuration(), 0.4f);
  Begin();
  controller->Play();
  std::vector<float> percentages;
  controller->OnElapsedPercentageChanged.Add(
      [&](SvgFrameAnimatorController* c) { percentages.push_back(c->ElapsedPercetage()); });
  host.StepSeconds(1.0);

  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 2, 3, 4}));
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_NEAR(completions[0] - start, 0.32, 0.011);
  // Frame 4 arrives only with the tween's last value.
  EXPECT_NEAR(shownAt.back(), completions[0], 1e-9);
  EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
  EXPECT_FLOAT_EQ(controller->ElapsedPercetage(), 1.0f);
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_EQ(controller->CurrentFrameIndex(), 4);
  EXPECT_EQ(animator->CurrentFrame(), 4);
}

TEST_F(FrameController, ARangeFromHighToLowPlaysBackwards) {
  Make(5);
  Begin();
  controller->Play(4, 0);
  host.StepSeconds(1.0);
  // Going down, the first tween value is already below the start: only the stop shows frame 4.
  EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(controller->CurrentFrameIndex(), 0);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(FrameController, StopAndANewPlayEndTheRunWithoutCompletingIt) {
  Make(5);
  controller->Play(0, 4, 1, LoopType::Yoyo);
  host.StepSeconds(0.1);
  controller->Pause();
  EXPECT_TRUE(controller->IsPaused());
  EXPECT_FALSE(controller->IsPlaying());
  const int held = controller->CurrentFrameIndex();
  host.StepSeconds(0.5);
  EXPECT_EQ(controller->CurrentFrameIndex(), held);
  controller->Resume();
  EXPECT_TRUE(controller->IsPlaying());

  controller->Play(0, 4);  // replaces the running one
  host.StepSeconds(0.1);
  controller->StopAt(2);
  host.StepSeconds(1.0);
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(controller->IsPlaying());
  EXPECT_FALSE(controller->IsPaused());
  EXPECT_EQ(controller->CurrentFrameIndex(), 2);
  EXPECT_EQ(animator->CurrentFrame(), 2);

  controller->Stop();
  EXPECT_EQ(animator->CurrentFrame(), 0);
  controller->Pause();  // nothing runs: nothing to pause
  EXPECT_FALSE(controller->IsPaused());
}

TEST_F(FrameController, StartsFromTheAnimatorsFrameAndDiesWithItsObject) {
  SceneObject* object = SceneObject::Create("Digit");
  object->AddComponent<VectorRenderer>();
  auto* frames = object->AddComponent<VectorFrameAnimator>();
  frames->SetFrames(
      {std::make_shared<VectorAsset>("A", Vector2(1, 1)), std::make_shared<VectorAsset>("B", Vector2(1, 1))});
  frames->SetFrameIndex(1.7f);
  auto* digit = object->AddComponent<SvgFrameAnimatorController>();
  digit->frameAnimator = frames;
  host.StepFrames(1);
  EXPECT_EQ(digit->CurrentFrameIndex(), 1);

  digit->Play(0, 1, -1);
  host.StepFrames(2);
  Object::Destroy(object);
  host.StepFrames(3);  // the tween dies with it, without touching the gone animator
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
