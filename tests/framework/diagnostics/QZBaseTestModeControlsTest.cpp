/*
 * Checks the test mode panel at two levels. The geometry tests call static functions with plain
 * numbers to see where the bar comes to rest, whether the console covers it and how long a move
 * takes. The panel tests load the real template into a headless host and step time to follow its
 * animations, clicks, drags and reactions to the console. Many of them check a state both before
 * and after a wait, because the moment of a change matters as much as the change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/DevConsoleDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "framework/diagnostics/QZBaseTestModeControls.h"

using namespace QZ::Base::TestMode;
using Services::QZBaseTestModeButton;
using Services::QZBaseTestModeControls;
using Place = QZBaseTestModeControls::RestingPlace;

namespace {

// A panel 1000 wide (x from -500 to 500) and 600 high; content 400 wide, 80 high, reaching 200 right
// of its pivot.
constexpr QZBaseTestModeControls::PanelBounds kPanel{-500, 500, 600};
// Heights count downwards from 0 at the top edge, so the bottom of this panel is at -600.
constexpr QZBaseTestModeControls::ContentBounds kContent{400, 80, 200};

TEST(QZBaseTestModeControlsGeometry, AReleaseSnapsToTheTopOrTurnsAlongTheNearerSide) {
  struct Case {
    const char* name;
    engine::Vector2 p;
    bool rotated;
    // On a side the bar stands upright and reaches 200 above and below its pivot, so y is kept
    // between -200 and -400: -10 becomes -200 and -450 becomes -400, while -300 stays. An x of
    // exactly 0 goes to the left side.
    Place expected;
  };
  const Case cases[] = {
      {"near the top", {100, -50}, false, {{100, 0}, 0}},
      {"high at the right edge", {480, -10}, false, {{500, -200}, -90}},
      {"low on the right", {250, -300}, false, {{500, -300}, -90}},
      {"low on the left", {-250, -300}, false, {{-500, -300}, 90}},
      {"on the centre line", {0, -450}, false, {{-500, -400}, 90}},
      {"turned, near the right edge", {450, -260}, true, {{500, -260}, -90}},
      {"turned, high up", {0, -210}, true, {{0, 0}, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Place place = QZBaseTestModeControls::ChooseRestingPlace(c.p, c.rotated, kPanel, kContent);
    EXPECT_NEAR(place.position.x, c.expected.position.x, 1e-3f);
    EXPECT_NEAR(place.position.y, c.expected.position.y, 1e-3f);
    EXPECT_EQ(place.turn, c.expected.turn);
  }
}

TEST(QZBaseTestModeControlsGeometry, TheConsoleCoversTheTopAndTheUpperSidesAndTheBarGoesBelowIt) {
  const float band = 600 / 2.3f;  // about 260.9
  EXPECT_TRUE(QZBaseTestModeControls::IsCoveredByConsole({{0, 0}, 0}, kPanel, kContent));
  // The upright bar reaches 200 above its pivot. At band + 199 its upper end is still 1 inside the
  // band, and at band + 201 it clears the band by 1.
  EXPECT_TRUE(QZBaseTestModeControls::IsCoveredByConsole({{500, -(band + 199)}, -90}, kPanel, kContent));
  EXPECT_FALSE(QZBaseTestModeControls::IsCoveredByConsole({{500, -(band + 201)}, -90}, kPanel, kContent));
  // Here the band is 1200 / 2.3, about 521.7, so the highest clear pivot is about -721.7 and the
  // lowest that fits is -1000.
  constexpr QZBaseTestModeControls::PanelBounds tall{-500, 500, 1200};
  const Place below = QZBaseTestModeControls::BelowConsole({120, 0}, tall, kContent);
  EXPECT_EQ(below.position.x, 500);
  EXPECT_NEAR(below.position.y, -1200 / 2.3f - 200, 1e-3f);
  EXPECT_EQ(below.turn, -90);
  // A height of -950 is already below the band and still fits, so it is kept; the negative x picks
  // the left side.
  const Place left = QZBaseTestModeControls::BelowConsole({-1, -950}, tall, kContent);
  EXPECT_EQ(left.position.x, -500);
  EXPECT_NEAR(left.position.y, -950, 1e-3f);
  EXPECT_EQ(left.turn, 90);
  // A panel too short for the bar below the band keeps it as low as it fits.
  EXPECT_NEAR(QZBaseTestModeControls::BelowConsole({120, 0}, kPanel, kContent).position.y, -400, 1e-3f);
}

TEST(QZBaseTestModeControlsGeometry, AMoveTakesAtLeastTwoSeconds) {
  EXPECT_FLOAT_EQ(QZBaseTestModeControls::MoveDuration(0), 2.0f);
  EXPECT_FLOAT_EQ(QZBaseTestModeControls::MoveDuration(100), 2.0f);
  // 1500 in 3 s matches 500 units a second; at that rate 100 would take 0.2 s, which the minimum
  // raises to 2 s.
  EXPECT_FLOAT_EQ(QZBaseTestModeControls::MoveDuration(1500), 3.0f);
}

// As a base class it is constructed before the fixture's members, so the types are registered
// before the host exists. It runs again for each test, so registering has to tolerate repeats.
struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
  }
};

// The shipped panel template, shown.
class QZBaseTestModePanelTest : public ::testing::Test, private Registered {
 protected:
  void SetUp() override {
    engine::SceneObject* prototype = host.GetWorld().GetResources().LoadTemplate("QZBaseTestModeControls");
    ASSERT_NE(prototype, nullptr);
    // The test works on an instance and leaves the loaded template as it is.
    panel = engine::Instantiate(prototype)->GetComponent<QZBaseTestModeControls>();
    ASSERT_NE(panel, nullptr);
    panel->Initialize();
    panel->OnTierSelected += QZ::Base::Callback<QZBaseTestModeTierType>(
        [this](QZBaseTestModeTierType tier) { selected.push_back(tier); });
    panel->EnableControls();
    // Gives the opening animation time to finish; the first panel test then expects the toggle at
    // full scale.
    host.StepSeconds(1.3);
  }
  QZBaseTestModeButton* Button(const char* path) const {
    // The path has to exist in the template, because the result of Find is used directly.
    return panel->GetTransform()->Find(path)->GetSceneObject()->GetComponent<QZBaseTestModeButton>();
  }

  engine::HeadlessHost host{engine::WorldConfig{}, 100.0};
  QZBaseTestModeControls* panel = nullptr;
  std::vector<QZBaseTestModeTierType> selected;
};

TEST_F(QZBaseTestModePanelTest, TheFanOpensAndAnotherTierIsReportedOnlyAfterItHasClosed) {
  EXPECT_EQ(panel->AllButtons().size(), 6u);
  auto* selector = panel->tierSelector.Get();
  EXPECT_NEAR(Button("Content/ModeToggle")->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
  selector->HandleSelectedTierClick();
  ASSERT_TRUE(selector->AreTiersVisible());
  // Long enough for Production to start growing but not Staging: the buttons open one after
  // another.
  host.StepSeconds(0.25);
  EXPECT_GT(Button("Content/TierSelector/Production")->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_NEAR(Button("Content/TierSelector/Staging")->GetTransform()->LocalScale().x, 0.0f, 1e-4f);
  host.StepSeconds(1.0);

  // The tier shown: the fan closes and nothing is reported.
  selector->HandleTierClick(QZBaseTestModeTierType::Production);
  host.StepSeconds(1.0);
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(selector->AreTiersVisible());

  selector->HandleSelectedTierClick();
  host.StepSeconds(1.2);
  selector->HandleTierClick(QZBaseTestModeTierType::Staging);
  // The label changes at once, although the selection is not reported until the fan has closed.
  EXPECT_EQ(Button("Content/TierSelector/TierSelected")->GetConfig().buttonText, "Tier:\nStaging");
  host.StepSeconds(0.55);  // three buttons at 0.15 s each, then 0.15 s
  EXPECT_TRUE(selected.empty());
  // Closing takes 3 * 0.15 + 0.15 = 0.6 s: nothing is reported at 0.55 s, and the report is there
  // by 0.65 s.
  host.StepSeconds(0.1);
  EXPECT_EQ(selected, std::vector{QZBaseTestModeTierType::Staging});
}

TEST_F(QZBaseTestModePanelTest, ADragThatEndsWhileTheConsoleIsMaximisedStillEndsForTheButton) {
  QZBaseTestModeButton* toggle = Button("Content/ModeToggle");
  engine::PointerEventData data;
  toggle->OnBeginDrag(data);
  EXPECT_TRUE(toggle->IsDragged());
  int clicks = 0;
  panel->OnClickTestModeToggle += QZ::Base::Callback<>([&clicks] { ++clicks; });
  // A click during a drag is swallowed, so letting go of the bar does not also switch the mode.
  panel->ClickTestModeToggle();
  EXPECT_EQ(clicks, 0);
  QZ::Base::QZConsole::Toggle(true);
  engine::DevConsoleDriver console;
  ASSERT_TRUE(console.PressOpenButton());
  console.SetMaximized(true);
  // The end of the drag must reach the button even under the console. If it were dropped, the
  // button would stay dragged and go on swallowing clicks.
  toggle->OnEndDrag(data);
  EXPECT_FALSE(toggle->IsDragged());
  panel->ClickTestModeToggle();
  EXPECT_EQ(clicks, 0);  // the console covers the panel
  console.SetMaximized(false);
  panel->ClickTestModeToggle();
  EXPECT_EQ(clicks, 1);
}

TEST_F(QZBaseTestModePanelTest, OpeningTheConsoleMovesTheBarOffTheTopAndClosingItBringsItBack) {
  auto* content = panel->contentTransform.Get();
  QZBaseTestModeButton* toggle = Button("Content/ModeToggle");
  engine::PointerEventData data;
  toggle->OnBeginDrag(data);
  toggle->OnEndDrag(data);  // released where it lies: the top edge
  EXPECT_EQ(panel->LastRestingPlace().turn, 0.0f);
  // Longer than the two-second minimum of a move, so the bar is at rest before the next step.
  host.StepSeconds(3.0);
  QZ::Base::QZConsole::Toggle(true);
  engine::DevConsoleDriver console;
  ASSERT_TRUE(console.PressOpenButton());
  EXPECT_TRUE(panel->HasConsoleMovedContent());
  // The turn is checked before any time passes, so it changes at once, while the position is
  // checked only after the move.
  EXPECT_NE(content->LocalEulerAngles().z, 0.0f);
  host.StepSeconds(3.0);
  EXPECT_LT(content->AnchoredPosition().y, -10.0f);
  console.CloseWindow();
  host.StepSeconds(3.0);
  // The move made for the console must not overwrite the resting place the user chose, since that
  // is where the bar returns.
  EXPECT_NEAR(content->AnchoredPosition().y, panel->LastRestingPlace().position.y, 1.0f);
  EXPECT_NEAR(content->LocalEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
