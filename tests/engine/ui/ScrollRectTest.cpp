/*
 * Drags a tall column behind a small view and checks its position, its reported values and its
 * movement after release. The fixture feeds touches through the event system, so presses, the drag
 * threshold and scrolling all work together. The content is anchored at the top, which makes its
 * anchored y the distance scrolled, from 0 to 1000 - 200 = 800. Normalised positions run the other
 * way, from 1 at the top to 0 at the bottom.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;

namespace {

// A 200x200 view at the screen centre over a 200x1000 column anchored at its top.
class Scrolling : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    Input::SetDevice(device);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* view = uitest::MakeCentered("view", canvas->GetTransform(), {0, 0}, {200, 200});
    view->GetSceneObject()->AddComponent<Image>();
    view->GetSceneObject()->AddComponent<RectMask2D>();
    content = uitest::MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
    host.StepFrames(1);
  }

  // Drags from the view's centre: a first step of 20 pixels starts the drag (the content
  // follows from there), then `dy` more screen pixels over `frames` frames.
  void Drag(float dy, int frames, bool release = true) {
    // The first step goes the same way as the drag and must pass the threshold, or nothing would
    // start. Its 20 pixels are not part of the scrolled distance.
    const float start = dy < 0 ? -20.0f : 20.0f;
    device->TouchDown(0, {400, 300});
    host.StepFrames(1);
    device->TouchMove(0, {400, 300 + start});
    host.StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      // Equal steps that end exactly at dy: 300 over 6 frames moves 50 pixels in each.
      device->TouchMove(0, {400, 300 + start + dy * static_cast<float>(i) / static_cast<float>(frames)});
      host.StepFrames(1);
    }
    // The finger stays down in this case, and the caller has to lift it.
    if (!release) return;
    device->TouchUp(0);
    host.StepFrames(1);
  }

  // Declared before the host, so it outlives the world whose scroll listener appends to it.
  std::vector<float> positions;
  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(Scrolling, DraggingMovesTheContentAndReportsNormalisedPositions) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // at the top
  // Without inertia the content stays where the finger left it, so exact positions can be checked.
  scroll->inertia = false;
  Drag(300, 6);
  EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 0.5f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 300.0f / 800.0f, 1e-3);
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back(), 0.625f, 1e-3);

  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->AnchoredPosition().y, 800.0f, 0.01f);
  // The setter moves the content at once; the listener's value is checked after a frame.
  host.StepFrames(1);
  EXPECT_NEAR(positions.back(), 0.0f, 1e-3);
}

TEST_F(Scrolling, ReleasedContentGlidesOnAndSlowsDown) {
  Drag(200, 4);
  const float released = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 0.0f);
  host.StepSeconds(0.2);
  const float later = content->AnchoredPosition().y;
  EXPECT_GT(later, released);
  host.StepSeconds(5);
  // The speed must reach exactly zero and not merely become small, or the content would creep on.
  EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
  EXPECT_LE(content->AnchoredPosition().y, 800.0f + 0.5f);
}

TEST_F(Scrolling, ElasticContentSpringsBackAndClampedContentNeverLeaves) {
  // With no glide, the return to the edge can only come from the elastic pull.
  scroll->inertia = false;
  Drag(-150, 5);  // pulled down past the top
  host.StepFrames(1);
  EXPECT_LT(content->AnchoredPosition().y, 0.0f);
  host.StepSeconds(2);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  // The finger is kept down for the check, so a later return to the edge cannot hide an overshoot
  // during the drag.
  Drag(-150, 5, false);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3);
  device->TouchUp(0);
  host.StepFrames(1);
}

}  // namespace
