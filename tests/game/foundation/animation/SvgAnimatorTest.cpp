/*
 * Plays named clips through SvgAnimator and plain frame runs through FrameAnimationHelper, and
 * checks what is shown as simulated time passes. Both drive a VectorFrameAnimator on their own
 * object; the clip tests mostly read the renderer's asset name, the helper tests the frame index.
 * The tests advance the world by stepping the host in 0.02 s frames, so one 0.08 s interval is
 * four steps. Clips or frames are put in place before Play is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/animation/FrameAnimationHelper.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "support/LogCapture.h"

using namespace engine;
using farm::FrameAnimationHelper;
using farm::SvgAnimationClip;
using farm::SvgAnimator;

namespace {

// The index is part of the asset name, so Frames("Wave", 3) gives Wave0, Wave1 and Wave2 and a
// test can tell the frame from the name.
std::vector<std::shared_ptr<VectorAsset>> Frames(const std::string& name, int count) {
  std::vector<std::shared_ptr<VectorAsset>> frames;
  for (int i = 0; i < count; ++i)
    frames.push_back(std::make_shared<VectorAsset>(name + std::to_string(i), Vector2(1, 1)));
  return frames;
}

// An animal's animator with a three-frame wave and a looping four-frame walk, at 12.5 frames per
// second (0.08 s a frame) on 0.02 s frames. Records the frame shown after every frame.
class SvgClips : public ::testing::Test {
 protected:
  void SetUp() override {
    object = SceneObject::Create("Cow");
    renderer = object->AddComponent<VectorRenderer>();
    frames = object->AddComponent<VectorFrameAnimator>();
    animator = object->AddComponent<SvgAnimator>();
    // No AnimationType is set here: the wave relies on a clip's default being to play once.
    SvgAnimationClip wave;
    wave.ClipName = "Wave";
    wave.Frames = Frames("Wave", 3);
    SvgAnimationClip walk;
    walk.ClipName = "Walk";
    walk.Frames = Frames("Walk", 4);
    walk.AnimationType = SvgAnimationClip::AnimationTypes::Looping;
    animator->clips = {wave, walk};
    // The time is kept with the name so that a test can measure how long the clip ran.
    animator->OnAnimationDone.Add([this](const std::string& clip) { done.push_back({clip, Now()}); });
  }
  double Now() { return host.GetWorld().GetClock().time; }
  std::string Shown() { return renderer->GetAsset() ? renderer->GetAsset()->Name() : "(none)"; }
  // Adding 0.5 before the cast rounds to the nearest frame; a quotient just under 36 would
  // otherwise be cut to 35. A name is stored only when it differs from the last one, so seen lists
  // changes, not frames.
  void Step(double seconds) {
    const int count = static_cast<int>(seconds / host.FrameTime() + 0.5);
    for (int i = 0; i < count; ++i) {
      host.StepFrames(1);
      if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
    }
  }

  // Declared first, so it is built before the other members and destroyed after them.
  HeadlessHost host{{}, 50.0};
  SceneObject* object = nullptr;
  VectorRenderer* renderer = nullptr;
  VectorFrameAnimator* frames = nullptr;
  SvgAnimator* animator = nullptr;
  std::vector<std::pair<std::string, double>> done;
  std::vector<std::string> seen;
};

TEST_F(SvgClips, AClipThatPlaysOnceShowsEachFrameForAnIntervalAndIsDoneAfterAsManyIntervals) {
  const double start = Now();
  animator->Play("Wave");
  EXPECT_EQ(Shown(), "Wave0");
  Step(1.0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Wave0", "Wave1", "Wave2"}));
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].first, "Wave");
  // Wave2 appears after two intervals, at 0.16 s, but done comes after the third, at 0.24 s, so
  // the last frame gets its full time too.
  EXPECT_NEAR(done[0].second - start, 3 * 0.08, 1e-6);
  // Done, yet still counted as playing until stopped.
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(Shown(), "Wave2");
  animator->Stop();
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(Shown(), "Wave0");
}

TEST_F(SvgClips, ALoopingClipGoesRoundAndIsNeverDone) {
  animator->Play("Walk");
  // Nine intervals are 36 steps and nine advances; with Walk0 at the start that makes ten names,
  // ending on Walk1.
  Step(0.08 * 9);
  EXPECT_EQ(seen, (std::vector<std::string>{"Walk0", "Walk1", "Walk2", "Walk3", "Walk0", "Walk1", "Walk2", "Walk3",
                                            "Walk0", "Walk1"}));
  Step(5.0);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(SvgClips, AnUnknownNameIsLoggedAndLeavesTheRunningClipAlone) {
  animator->Play("Walk");
  Step(0.1);
  // Capturing starts after the valid Play, so the one warning counted below belongs to Jump.
  test::LogCapture log;
  animator->Play("Jump");
  EXPECT_TRUE(log.Contains("Could not find clip: Jump"));
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_EQ(animator->CurrentClip()->ClipName, "Walk");
  const size_t before = seen.size();
  Step(0.3);
  EXPECT_GT(seen.size(), before);  // still walking
  animator->Play("walk");          // names match exactly
  EXPECT_TRUE(log.Contains("Could not find clip: walk"));
}

TEST_F(SvgClips, ANewClipStopsThePreviousOne) {
  animator->Play("Wave");
  // Ten steps put the wave on its last frame, 0.04 s short of done. If its run went on beside the
  // walk, done would be filled during the next second.
  Step(0.2);
  animator->Play("Walk");
  Step(1.0);
  EXPECT_TRUE(done.empty());  // the wave never finished
  EXPECT_EQ(frames->FrameCount(), 4);
}

TEST_F(SvgClips, AClipPlayedOnAnInactiveObjectShowsItsFirstFrameAndNeverAdvances) {
  object->SetActive(false);
  animator->Play("Wave");
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(frames->CurrentAsset()->Name(), "Wave0");
  object->SetActive(true);
  Step(1.0);
  EXPECT_EQ(Shown(), "Wave0");
  EXPECT_TRUE(done.empty());
}

// The helper steps through the frames its object's animator already holds: at once, so the
// first frame shown is frame 1.
class FrameHelper : public ::testing::Test {
 protected:
  void SetUp() override {
    object = SceneObject::Create("Bee");
    object->AddComponent<VectorRenderer>();
    frames = object->AddComponent<VectorFrameAnimator>();
    frames->SetFrames(Frames("Bee", 4));
    helper = object->AddComponent<FrameAnimationHelper>();
  }
  // The list opens with the frame showing before the first step, which reveals where Play or Stop
  // left the animator.
  std::vector<int> Run(double seconds) {
    std::vector<int> shown{frames->CurrentFrame()};
    const int count = static_cast<int>(seconds / host.FrameTime() + 0.5);
    for (int i = 0; i < count; ++i) {
      host.StepFrames(1);
      if (shown.back() != frames->CurrentFrame()) shown.push_back(frames->CurrentFrame());
    }
    return shown;
  }

  HeadlessHost host{{}, 50.0};
  SceneObject* object = nullptr;
  VectorFrameAnimator* frames = nullptr;
  FrameAnimationHelper* helper = nullptr;
};

TEST_F(FrameHelper, PlayOnceStartsOnFrameOneAndStopsOnTheLast) {
  helper->Stop();  // before any Play: only the flag
  EXPECT_FALSE(helper->IsPlaying());
  helper->Play();
  EXPECT_EQ(frames->CurrentFrame(), 1);
  // Two advances reach frame 3; the rest of the second shows that it is held there while the
  // playing flag stays set.
  EXPECT_EQ(Run(1.0), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(helper->IsPlaying());
}

TEST_F(FrameHelper, StopDuringALoopLeavesFrameZeroAndNothingAdvances) {
  helper->animationType = FrameAnimationHelper::AnimationType::Looping;
  helper->Play();
  // Five intervals are five advances from frame 1: 2, 3, then round to 0, 1 and 2.
  EXPECT_EQ(Run(0.08 * 5), (std::vector<int>{1, 2, 3, 0, 1, 2}));
  helper->Stop();
  EXPECT_FALSE(helper->IsPlaying());
  EXPECT_EQ(Run(1.0), (std::vector<int>{0}));
}

}  // namespace
