/*
 * Checks how a VectorFrameAnimator picks one of its frames and hands it to the VectorRenderer on
 * the same object, and when that renderer counts as drawn. The fixture sets up both components
 * with three frames of size 1 x 1. A frame can be chosen through SetFrameIndex, which takes effect
 * at once, or by writing the frameIndex field, which waits for the next frame's update. A disabled
 * animator leaves the renderer as it was.
 */
#include <gtest/gtest.h>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class VectorArt : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<VectorAsset>("Coin" + std::to_string(i), Vector2(1, 1)));
    object = SceneObject::Create("Coin");
    renderer = object->AddComponent<VectorRenderer>();
    animator = object->AddComponent<VectorFrameAnimator>();
    animator->SetFrames(frames);
  }

  HeadlessHost host{{}, 64.0};
  std::vector<std::shared_ptr<VectorAsset>> frames;
  SceneObject* object = nullptr;
  VectorRenderer* renderer = nullptr;
  VectorFrameAnimator* animator = nullptr;
};

struct IndexCase {
  float index;
  int frame;
};

// Takes the set-up from VectorArt and adds only the parameter, so the index cases run on the same
// three frames.
class VectorFrameIndex : public VectorArt, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(VectorFrameIndex, ShowsTheFloorOfTheIndexModuloTheFrameCount) {
  animator->SetFrameIndex(GetParam().index);
  EXPECT_EQ(animator->CurrentFrame(), GetParam().frame);
  EXPECT_EQ(renderer->GetAsset(), frames[GetParam().frame]);
}

// The index is rounded down, not towards zero, and wraps to a frame that exists: 4.7 gives 4 and
// so frame 1, -0.5 gives -1 and so frame 2. 3e9 does not fit a 32-bit int but must still wrap, to
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, VectorFrameIndex,
                         ::testing::Values(IndexCase{0.0f, 0}, IndexCase{1.99f, 1}, IndexCase{2.0f, 2},
                                           IndexCase{4.7f, 1}, IndexCase{-0.5f, 2}, IndexCase{-3.0f, 0},
                                           IndexCase{3e9f, 0}));

TEST_F(VectorArt, AFrameIndexWrittenDirectlyShowsInTheFramesAnimationUpdate) {
  EXPECT_EQ(renderer->GetAsset(), frames[0]);
  animator->frameIndex = 2.5f;
  EXPECT_EQ(renderer->GetAsset(), frames[0]);
  host.StepFrames(1);
  EXPECT_EQ(renderer->GetAsset(), frames[2]);
}

// The animator writes to the renderer only when its selection changes, so an asset removed behind
// its back stays away until enabling writes it again.
TEST_F(VectorArt, EnablingReloadsTheFramesAndReplacedFramesShow) {
  animator->SetFrameIndex(1);
  renderer->SetAsset(nullptr);
  host.StepFrames(1);
  EXPECT_EQ(renderer->GetAsset(), nullptr);  // the selection did not change
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(renderer->GetAsset(), frames[1]);

  std::vector<std::shared_ptr<VectorAsset>> other = {std::make_shared<VectorAsset>("A", Vector2(2, 2)),
                                                     std::make_shared<VectorAsset>("B", Vector2(2, 2))};
  animator->SetEnabled(false);
  animator->SetFrames(other);
  // Both the new list and the index are kept while disabled and show together on enabling.
  animator->SetFrameIndex(0);
  EXPECT_EQ(renderer->GetAsset(), frames[1]);  // a disabled animator shows nothing new
  animator->SetEnabled(true);
  EXPECT_EQ(renderer->GetAsset(), other[0]);
  EXPECT_EQ(animator->FrameCount(), 2);
}

// Being drawn needs an asset, an alpha above 0 and an enabled component, all at once. The bounds
// lie centred on the origin, so a width of 1 starts at x = -0.5, and they shrink to nothing
// without an asset.
TEST_F(VectorArt, TheRendererIsDrawnOnlyWithAnAssetSomeAlphaAndEnabled) {
  EXPECT_TRUE(renderer->IsDrawn());
  EXPECT_FLOAT_EQ(renderer->LocalBounds().width, 1.0f);
  EXPECT_FLOAT_EQ(renderer->LocalBounds().x, -0.5f);
  renderer->color = Color(1, 1, 1, 0);
  EXPECT_FALSE(renderer->IsDrawn());
  renderer->color = Color(1, 0.5f, 0, 0.25f);
  EXPECT_TRUE(renderer->IsDrawn());
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsDrawn());
  renderer->SetEnabled(true);
  renderer->Clear();
  EXPECT_FALSE(renderer->IsDrawn());
  EXPECT_FLOAT_EQ(renderer->LocalBounds().width, 0.0f);
}

// Two setters and three frames all lack a renderer, but the message comes once. Choosing frames
// works without one, so CurrentAsset still answers.
TEST_F(VectorArt, AFrameAnimatorWithoutARendererSaysSoOnce) {
  test::LogCapture log;
  auto* lonely = SceneObject::Create("Lonely")->AddComponent<VectorFrameAnimator>();
  lonely->SetFrames(frames);
  lonely->SetFrameIndex(1);
  host.StepFrames(3);
  EXPECT_EQ(log.CountContaining("has no VectorRenderer"), 1);
  EXPECT_EQ(lonely->CurrentAsset(), frames[1]);
}

}  // namespace
