#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/LinkText.h"
#include "engine/ui/widgets/VerticalSnapScroller.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;

namespace {

class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    Input::SetDevice(device);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = uitest::MakeCanvas();
  }

  // Ten items of 30 in a view 150 high at the screen centre.
  VerticalSnapScroller* Wheel() {
    RectTransform* view = uitest::MakeCentered("wheel", canvas->GetTransform(), {0, 0}, {100, 150});
    view->GetSceneObject()->AddComponent<Image>();
    view->GetSceneObject()->AddComponent<RectMask2D>();
    RectTransform* content = uitest::MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    for (int i = 0; i < 10; ++i) {
      RectTransform* item = uitest::MakeRect("item" + std::to_string(i), content, {0, 1}, {1, 1}, {0.5f, 0.5f},
                                             {0, 0}, {0, 30});
      item->GetSceneObject()->AddComponent<Text>()->SetText(std::to_string(2000 + i));
    }
    auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    auto* wheel = view->GetSceneObject()->AddComponent<VerticalSnapScroller>();
    wheel->startingIndex = 2;
    wheel->onStopped.AddListener([this](int index) { stops.push_back(index); });
    host.StepFrames(1);
    return wheel;
  }

  void Drag(Vector2 from, Vector2 to, int frames) {
    device->TouchDown(0, from);
    host.StepFrames(1);
    device->TouchMove(0, from + Vector2{0, to.y > from.y ? 20.0f : -20.0f});
    host.StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      device->TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)) +
                               Vector2{0, to.y > from.y ? 20.0f : -20.0f});
      host.StepFrames(1);
    }
    device->TouchUp(0);
    host.StepFrames(1);
  }

  std::vector<int> stops;
  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  Canvas* canvas = nullptr;
};

TEST_F(Widgets, TheWheelStartsOnItsStartingIndexWithoutReportingAStop) {
  VerticalSnapScroller* wheel = Wheel();
  EXPECT_EQ(wheel->ItemCount(), 10);
  EXPECT_EQ(wheel->SelectedIndex(), 2);
  EXPECT_EQ(wheel->SelectedText(), "2002");
  EXPECT_EQ(wheel->NearestIndex(), 2);
  EXPECT_TRUE(stops.empty());
  EXPECT_EQ(wheel->ItemTexts().front(), "2000");
  EXPECT_EQ(wheel->ItemTexts().back(), "2009");
  EXPECT_TRUE(wheel->CenterOnText("2007"));
  EXPECT_EQ(wheel->SelectedIndex(), 7);
  EXPECT_FALSE(wheel->CenterOnText("1999"));
}

TEST_F(Widgets, AReleasedWheelStopsOnTheItemNearestItsCentre) {
  VerticalSnapScroller* wheel = Wheel();
  ScrollRect* scroll = wheel->GetComponent<ScrollRect>();
  scroll->inertia = false;
  // 70 pixels up from item 2 leaves item 4 (at 60 past item 2) nearest the centre.
  Drag({400, 300}, {400, 370}, 10);
  host.StepSeconds(1);
  EXPECT_EQ(stops, (std::vector<int>{4}));
  EXPECT_EQ(wheel->SelectedText(), "2004");
  EXPECT_NEAR(scroll->content->AnchoredPosition().y, 4 * 30.0f, 0.5f);

  // A fling glides on and still comes to rest on an item.
  scroll->inertia = true;
  Drag({400, 300}, {400, 240}, 2);
  host.StepSeconds(3);
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_LT(stops.back(), 4);
  EXPECT_EQ(stops.back(), wheel->NearestIndex());
  EXPECT_NEAR(scroll->content->AnchoredPosition().y, stops.back() * 30.0f, 0.5f);

  wheel->ScrollTo(9, true);
  host.StepSeconds(2);
  EXPECT_EQ(stops.back(), 9);
  EXPECT_FALSE(wheel->IsMoving());
}

TEST_F(Widgets, LinkTextReportsTheLinkUnderATap) {
  RectTransform* rect = uitest::MakeCentered("terms", canvas->GetTransform(), {0, 0}, {200, 100});
  auto* text = rect->GetSceneObject()->AddComponent<LinkText>();
  text->fontSize = 20;
  text->SetText("Read our <a href=policy>privacy <b>policy</b></a> now");
  std::vector<std::string> clicked;
  text->onLinkClicked.AddListener([&clicked](std::string target) { clicked.push_back(target); });
  host.StepFrames(1);

  EXPECT_EQ(text->ShownText(), "Read our privacy policy now");
  const auto links = text->Links();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].label, "privacy policy");
  // 10 per glyph, 200 wide: "Read our privacy" fills the first line, "policy now" the second.
  ASSERT_EQ(links[0].boxes.size(), 2u);
  EXPECT_EQ(links[0].boxes[0], Rect(-10, 30, 70, 20));
  EXPECT_EQ(links[0].boxes[1], Rect(-100, 10, 60, 20));

  const Vector2 center{400, 300};
  for (Vector2 local : {Vector2{20, 40}, Vector2{-70, 40}, Vector2{-80, 20}, Vector2{-30, 20}}) {
    device->Tap(center + local);
    host.StepFrames(2);
  }
  EXPECT_EQ(clicked, (std::vector<std::string>{"policy", "policy"}));

  text->SetText("<quad name=star size=30 width=2 />Go <a href=x>y</a>");
  const auto images = text->InlineImages();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].name, "star");
  EXPECT_EQ(images[0].box.width, 60.0f);
  EXPECT_EQ(text->Links()[0].boxes[0].x, -100 + 60 + 30.0f);  // after the image and "Go "
}

}  // namespace
