/*
 * Checks the snapping wheel, its wrap-around variant and text with clickable links by feeding
 * scripted touches and stepping a headless host. The Widgets fixture sets up the screen, input
 * device, event system and canvas, and Wheel() builds a scroller whose stops are collected in
 * `stops`. Positions are compared in two ways: Offset() measures an item against the view's
 * centre, ContentY() tells how far the whole list has moved. Touches and animated scrolls take
 * effect only as frames are stepped, so the tests step the host before they check the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/testing/UiDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/LinkText.h"
#include "engine/ui/widgets/VerticalSnapScroller.h"
#include "engine/ui/widgets/WrapAroundScroller.h"
#include "support/LogCapture.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;

namespace {

class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    // The scripted device replaces the input source, so the touches made in Drag() and the taps
    // reach the event system as user input.
    Input::SetDevice(device);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = uitest::MakeCanvas();
  }

  // Ten items of 30 in a view 150 high at the screen centre, optionally wrapping around.
  VerticalSnapScroller* Wheel(int items = 10, bool wrap = false) {
    RectTransform* view = uitest::MakeCentered("wheel", canvas->GetTransform(), {0, 0}, {100, 150});
    view->GetSceneObject()->AddComponent<Image>();
    view->GetSceneObject()->AddComponent<RectMask2D>();
    // The content hangs from the view's top edge with no height of its own, and the items are all
    // created at the same position. The wheel spaces them out when it initialises.
    RectTransform* content = uitest::MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    for (int i = 0; i < items; ++i) {
      RectTransform* item = uitest::MakeRect("item" + std::to_string(i), content, {0, 1}, {1, 1}, {0.5f, 0.5f},
                                             {0, 0}, {0, 30});
      item->GetSceneObject()->AddComponent<Text>()->SetText(std::to_string(2000 + i));
    }
    auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    auto* wheel = view->GetSceneObject()->AddComponent<VerticalSnapScroller>();
    // Set before the first frame, in which the wheel initialises and reads it.
    wheel->startingIndex = 2;
    // Attached before that frame as well, so a stop reported during start-up would show in
    // `stops`.
    wheel->onStopped.AddListener([this](int index) { stops.push_back(index); });
    if (wrap) view->GetSceneObject()->AddComponent<WrapAroundScroller>();
    host.StepFrames(1);
    return wheel;
  }

  // How far above the view's centre an item's centre stands.
  static float Offset(VerticalSnapScroller* wheel, int index) {
    RectTransform* view = wheel->GetComponent<ScrollRect>()->ViewRect();
    RectTransform* item = wheel->Item(index);
    const Vector2 c = item->GetRect().Center();
    // Goes through world space, because the item's rectangle is in the item's own coordinates and
    // the content in between moves. The result is positive above the centre and negative below.
    return view->InverseTransformPoint(item->TransformPoint({c.x, c.y, 0.0f})).y - view->GetRect().Center().y;
  }
  // Every item within half a lap of the centre, one pitch apart, none on another.
  static void ExpectOneTurnAroundTheCentre(VerticalSnapScroller* wheel, float pitch) {
    std::vector<float> offsets;
    for (int i = 0; i < wheel->ItemCount(); ++i) offsets.push_back(Offset(wheel, i));
    std::sort(offsets.begin(), offsets.end());
    // Ten items with a pitch of 30 give a half lap of 150, so sorted offsets may run from -150 to
    // 120. The small margins absorb rounding.
    const float half = pitch * static_cast<float>(offsets.size()) * 0.5f;
    EXPECT_GE(offsets.front(), -half - 0.01f);
    EXPECT_LT(offsets.back(), half + 0.01f);
    // A gap of one pitch between sorted neighbours also proves that no two items share a place.
    for (size_t i = 1; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i] - offsets[i - 1], pitch, 0.01f);
  }
  float ContentY(VerticalSnapScroller* wheel) {
    return wheel->GetComponent<ScrollRect>()->content->AnchoredPosition().y;
  }

  void Drag(Vector2 from, Vector2 to, int frames) {
    device->TouchDown(0, from);
    host.StepFrames(1);
    // A first nudge of 20 in the direction of travel starts the drag, and the later moves keep
    // that extra 20. From 300 to 370 the pointer goes to 320 and then on to 390, so the list is
    // dragged by 70 and not by 90. Equal heights nudge downwards.
    device->TouchMove(0, from + Vector2{0, to.y > from.y ? 20.0f : -20.0f});
    host.StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      device->TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)) +
                               Vector2{0, to.y > from.y ? 20.0f : -20.0f});
      host.StepFrames(1);
    }
    device->TouchUp(0);
    // The release is handled in this frame; the snapping that follows needs further steps from the
    // caller.
    host.StepFrames(1);
  }

  // Declared before the host so that it outlives it, since the wheel's listener writes here.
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
  // Centring on a text selects the item at once, without a frame in between, and an unknown text
  // is refused.
  EXPECT_TRUE(wheel->CenterOnText("2007"));
  EXPECT_EQ(wheel->SelectedIndex(), 7);
  EXPECT_FALSE(wheel->CenterOnText("1999"));
}

TEST_F(Widgets, AReleasedWheelStopsOnTheItemNearestItsCentre) {
  VerticalSnapScroller* wheel = Wheel();
  ScrollRect* scroll = wheel->GetComponent<ScrollRect>();
  // Without inertia the list stays where the finger left it: 60 for item 2 plus 70 is 130. That is
  // 10 from item 4 at 120 and 20 from item 5 at 150.
  scroll->inertia = false;
  // 70 pixels up from item 2 leaves item 4 (at 60 past item 2) nearest the centre.
  Drag({400, 300}, {400, 370}, 10);
  host.StepSeconds(1);
  EXPECT_EQ(stops, (std::vector<int>{4}));
  EXPECT_EQ(wheel->SelectedText(), "2004");
  EXPECT_NEAR(scroll->content->AnchoredPosition().y, 4 * 30.0f, 0.5f);

  // A fling glides on and still comes to rest on an item.
  scroll->inertia = true;
  // Pulling down 60 in two frames heads for lower indices, so the glide must end below 4. The
  // exact item depends on the glide, hence the comparison with NearestIndex().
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
  // The rectangle spans -100 to 100 across and -50 to 50 up. "Read our " is 9 glyphs, so the label
  // starts at -100 + 90 = -10, and its 7 glyphs are 70 wide. The first line takes the top 20, from
  // 30 to 50.
  EXPECT_EQ(links[0].boxes[0], Rect(-10, 30, 70, 20));
  EXPECT_EQ(links[0].boxes[1], Rect(-100, 10, 60, 20));

  const Vector2 center{400, 300};
  // The taps fall on "privacy", "Read", "policy" and the start of "now". Only the first and third
  // are inside a box, and both report the same target although they lie on different lines.
  for (Vector2 local : {Vector2{20, 40}, Vector2{-70, 40}, Vector2{-80, 20}, Vector2{-30, 20}}) {
    device->Tap(center + local);
    host.StepFrames(2);
  }
  EXPECT_EQ(clicked, (std::vector<std::string>{"policy", "policy"}));

  text->SetText("<quad name=star size=30 width=2 />Go <a href=x>y</a>");
  const auto images = text->InlineImages();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].name, "star");
  // The width in the tag is a factor of the size: 30 * 2 = 60.
  EXPECT_EQ(images[0].box.width, 60.0f);
  EXPECT_EQ(text->Links()[0].boxes[0].x, -100 + 60 + 30.0f);  // after the image and "Go "
}

TEST_F(Widgets, AWrappingWheelHasNoEndsAndKeepsItsIndices) {
  VerticalSnapScroller* wheel = Wheel(10, true);
  ASSERT_TRUE(wheel->GetComponent<WrapAroundScroller>()->IsInitialized());
  EXPECT_EQ(wheel->SelectedIndex(), 2);
  // Above the first item come the last ones; the bottom of the list wrapped round.
  EXPECT_NEAR(Offset(wheel, 0), 60.0f, 0.01f);
  // Item 9 would lie 7 pitches below item 2, at -210; one lap of 300 higher is 90. Item 7 stays at
  // -150, as the lower edge of the half lap belongs to the range.
  EXPECT_NEAR(Offset(wheel, 9), 90.0f, 0.01f);
  EXPECT_NEAR(Offset(wheel, 8), 120.0f, 0.01f);
  EXPECT_NEAR(Offset(wheel, 7), -150.0f, 0.01f);
  EXPECT_EQ(wheel->ItemTexts().front(), "2000") << "the list keeps its order";

  // Twelve steps up the wheel, over the seam, each one pitch the same way.
  int expected = 2;
  for (int step = 0; step < 12; ++step) {
    // Adding 9 modulo 10 steps back by one without going negative: 2, 1, 0, 9, 8 and so on, ending
    // at 0 after twelve steps.
    expected = (expected + 9) % 10;
    SCOPED_TRACE(expected);
    const float before = ContentY(wheel);
    wheel->ScrollTo(expected, true);
    host.StepSeconds(1);
    EXPECT_EQ(stops.back(), expected);
    // Also holds from 0 to 9, where a wheel without wrapping would travel 270 the other way.
    EXPECT_NEAR(ContentY(wheel) - before, -30.0f, 0.5f);
    EXPECT_EQ(wheel->SelectedText(), std::to_string(2000 + expected));
  }
  ExpectOneTurnAroundTheCentre(wheel, 30.0f);
  const float before = ContentY(wheel);
  wheel->ScrollTo((expected + 1) % 10, true);
  host.StepSeconds(1);
  EXPECT_NEAR(ContentY(wheel) - before, 30.0f, 0.5f) << "and back down";
}

TEST_F(Widgets, DraggingAndFlingingAWrappingWheelCrossTheSeam) {
  VerticalSnapScroller* wheel = Wheel(10, true);
  ScrollRect* scroll = wheel->GetComponent<ScrollRect>();
  // An unanimated jump reports no stop, which is why `stops` holds only the 8 after the drag.
  wheel->ScrollTo(0);
  host.StepFrames(1);
  scroll->inertia = false;
  // 70 pixels down from item 0 leaves item 8 (60 above it) nearest the centre.
  Drag({400, 300}, {400, 230}, 10);
  host.StepSeconds(1);
  EXPECT_EQ(stops, (std::vector<int>{8}));
  EXPECT_EQ(wheel->SelectedText(), "2008");
  EXPECT_NEAR(Offset(wheel, 8), 0.0f, 0.5f);

  // A fling longer than the list still rests squarely on an item.
  scroll->inertia = true;
  const float before = ContentY(wheel);
  // 110 upwards in two frames gives the list enough speed to glide past a full lap of 300, and the
  // 6 seconds leave time for it to settle.
  Drag({400, 240}, {400, 350}, 2);
  host.StepSeconds(6);
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_FALSE(wheel->IsMoving());
  EXPECT_GT(ContentY(wheel) - before, 300.0f) << "went further than the list is long";
  EXPECT_EQ(stops.back(), wheel->NearestIndex());
  EXPECT_NEAR(Offset(wheel, stops.back()), 0.0f, 0.5f);
  ExpectOneTurnAroundTheCentre(wheel, 30.0f);
}

TEST_F(Widgets, TheUiDriverScrollsAWrappingWheelTheShortWay) {
  VerticalSnapScroller* wheel = Wheel(10, true);
  UiDriver ui{host};
  ASSERT_TRUE(ui.ScrollToIndex("Canvas/wheel", 0));
  const float atFirst = ContentY(wheel);
  EXPECT_TRUE(ui.ScrollToIndex("Canvas/wheel", 9));
  EXPECT_EQ(wheel->SelectedText(), "2009");
  EXPECT_NEAR(ContentY(wheel) - atFirst, -30.0f, 0.5f) << "one item up, not nine down";
}

TEST_F(Widgets, AWrappingWheelFollowsItemsAddedBeforeItIsInitialisedAgain) {
  // Must exist before the wheel is built, as the warning is logged while Wheel() runs.
  test::LogCapture log;
  VerticalSnapScroller* wheel = Wheel(4, true);
  // Four items of 30 leave part of a 150 view empty once wrapped.
  EXPECT_EQ(log.CountContaining("too few to fill the view"), 1);

  RectTransform* content = wheel->GetComponent<ScrollRect>()->content.Get();
  for (int i = 4; i < 31; ++i) {
    RectTransform* item = uitest::MakeRect("item" + std::to_string(i), content, {0, 1}, {1, 1}, {0.5f, 0.5f},
                                           {0, 0}, {0, 30});
    item->GetSceneObject()->AddComponent<Text>()->SetText(std::to_string(i + 1));
  }
  wheel->startingIndex = 30;
  // The wheel takes in the new items first, then the wrapper is initialised on top of that layout.
  // The checks up to the next step need no frame.
  wheel->Initialize();
  auto* wrap = wheel->GetComponent<WrapAroundScroller>();
  wrap->Initialize();
  EXPECT_EQ(wrap->Pitch(), 30.0f);
  EXPECT_EQ(wrap->Lap(), 31 * 30.0f);
  EXPECT_EQ(wheel->SelectedText(), "31");
  EXPECT_NEAR(Offset(wheel, 0), -30.0f, 0.01f) << "the first day follows the last";
  ExpectOneTurnAroundTheCentre(wheel, 30.0f);
  host.StepFrames(1);
  EXPECT_EQ(wheel->NearestIndex(), 30);
  // With 31 items the lap is 930, well over the view's 150, so the count stays at the one warning
  // from the four-item start.
  EXPECT_EQ(log.CountContaining("too few to fill the view"), 1);
}

}  // namespace
