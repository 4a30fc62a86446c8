/*
 * Drives a small UI scene through UiDriver, by object path, link target or button label, and
 * checks what reached the widgets. The Driving fixture builds the scene for each test, and its
 * listeners write into counters and vectors on the fixture. A test therefore acts through `ui` and
 * then reads those members. Where a driver call is expected to fail, the test looks at the
 * returned false and often at the state that should have stayed as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GuiBehaviour.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/LinkText.h"
#include "engine/ui/widgets/VerticalSnapScroller.h"
#include "support/LogCapture.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;
using uitest::MakeCentered;

namespace {

class Console : public GuiBehaviour {
  ENGINE_TYPE(Console, GuiBehaviour)
 public:
  int clears = 0;
  float scroll = 0;
  void OnGUI() override {
    if (GUI::Button({10, 10, 75, 20}, "Clear")) ++clears;
    // Adds 13 each time the button reports being held, so holding it for 4 frames gives 4 * 13 =
    // 52.
    if (GUI::RepeatButton({95, 10, 50, 20}, "Down")) scroll += 13;
  }
};

struct Driving : ::testing::Test {
  // The members are initialised before this body runs, so the host already exists when the scene
  // is created.
  Driving() {
    Screen::SetSize(800, 600);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    RectTransform* panel = MakeCentered("Panel", canvas->GetTransform(), {-200, 0}, {300, 400});
    RectTransform* ok = MakeCentered("OK", panel, {0, -150}, {120, 50});
    ok->GetSceneObject()->AddComponent<Image>();
    ok->GetSceneObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    RectTransform* name = MakeCentered("Name", panel, {0, 100}, {250, 50});
    name->GetSceneObject()->AddComponent<Image>();
    field = name->GetSceneObject()->AddComponent<InputField>();
    field->characterLimit = 5;
    // A cancelled edit raises onEndEdit too, so the mark tells the two apart: a finished "Ann" is
    // stored as "Ann", a cancelled one as "Ann!".
    field->onEndEdit.AddListener([this](std::string t) { ends.push_back(t + (field->WasCanceled() ? "!" : "")); });
    RectTransform* hidden = MakeCentered("Hidden", panel, {0, 0}, {100, 50});
    hidden->GetSceneObject()->AddComponent<Image>();
    hidden->GetSceneObject()->AddComponent<Button>()->onClick.AddListener([this] { ++hiddenClicks; });
    // Cover joins the panel after Hidden and shares its centre. Its 200 by 80 area contains
    // Hidden's 100 by 50, so a click aimed at Hidden meets Cover first.
    MakeCentered("Cover", panel, {0, 0}, {200, 80})->GetSceneObject()->AddComponent<Image>();

    RectTransform* view = MakeCentered("Wheel", canvas->GetTransform(), {200, 0}, {100, 150});
    view->GetSceneObject()->AddComponent<Image>();
    view->GetSceneObject()->AddComponent<RectMask2D>();
    RectTransform* content = uitest::MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    for (int i = 0; i < 12; ++i) {
      RectTransform* item = uitest::MakeRect("Item" + std::to_string(i), content, {0, 1}, {1, 1}, {0.5f, 0.5f},
                                             {0, 0}, {0, 40});
      // Labels count from 1 and indices from 0, so index 7 reads "8".
      item->GetSceneObject()->AddComponent<Text>()->SetText(std::to_string(i + 1));
    }
    view->GetSceneObject()->AddComponent<ScrollRect>()->content = content;
    wheel = view->GetSceneObject()->AddComponent<VerticalSnapScroller>();

    RectTransform* terms = MakeCentered("Terms", canvas->GetTransform(), {200, -250}, {300, 40});
    auto* link = terms->GetSceneObject()->AddComponent<LinkText>();
    link->fontSize = 20;
    link->SetText("See <a href=terms>terms</a> and <a href=privacy>privacy</a>");
    link->onLinkClicked.AddListener([this](std::string target) { links.push_back(target); });

    console = SceneObject::Create("Console")->AddComponent<Console>();
    // One frame lets the new components start before a test acts on them.
    host.StepFrames(1);
  }

  // Declared before the host and so destroyed after it, which keeps both vectors alive for a
  // listener that runs while the host is torn down.
  std::vector<std::string> ends;
  std::vector<std::string> links;
  HeadlessHost host;
  // Takes the host in its initialiser, so it must stay declared below it.
  UiDriver ui{host};
  int clicks = 0;
  int hiddenClicks = 0;
  InputField* field = nullptr;
  VerticalSnapScroller* wheel = nullptr;
  Console* console = nullptr;
};

TEST_F(Driving, ClicksGoThroughTheEventSystemAndReportCoveredTargets) {
  EXPECT_TRUE(ui.Click("Canvas/Panel/OK"));
  EXPECT_TRUE(ui.Click("Canvas/Panel/OK"));
  EXPECT_EQ(clicks, 2);
  test::LogCapture log;
  EXPECT_FALSE(ui.Click("Canvas/Panel/Hidden"));
  EXPECT_EQ(hiddenClicks, 0);
  EXPECT_TRUE(log.Contains("covered by 'Cover'"));
  EXPECT_FALSE(ui.Click("Canvas/Panel/Missing"));
  EXPECT_TRUE(log.Contains("no active object 'Canvas/Panel/Missing'"));

  // Press and release separately; dragging off the button cancels its click.
  EXPECT_TRUE(ui.Press("Canvas/Panel/OK"));
  ui.Release();
  EXPECT_EQ(clicks, 3);
  // The button is 50 high, so moving 100 up from it ends outside. The drag itself succeeds, but
  // the release is no click and the count stays at 3.
  EXPECT_TRUE(ui.Drag("Canvas/Panel/OK", {0, 100}));
  EXPECT_EQ(clicks, 3);
}

TEST_F(Driving, TypingEndingAndCancellingAnInputField) {
  EXPECT_TRUE(ui.TypeInto("Canvas/Panel/Name", "Ann"));
  EXPECT_TRUE(ui.EndEdit("Canvas/Panel/Name"));
  EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
  EXPECT_FALSE(ui.TypeInto("Canvas/Panel/Name", "abcdef"));  // two past the limit of 5
  // The field still holds "Ann" from the finished edit and typing appends to it, so only "ab" fits
  // before the limit of 5.
  EXPECT_EQ(field->GetText(), "Annab");
  EXPECT_TRUE(ui.CancelEdit("Canvas/Panel/Name"));
  // Cancelling goes back to the text from before this edit, "Ann", and the listener adds the mark.
  EXPECT_EQ(ends.back(), "Ann!");
  EXPECT_FALSE(ui.EndEdit("Canvas/Panel/Name"));  // not editing any more
}

TEST_F(Driving, ScrollingAWheelToAnIndexAndClickingALink) {
  EXPECT_EQ(wheel->SelectedIndex(), 0);
  std::vector<int> stops;
  wheel->onStopped.AddListener([&stops](int i) { stops.push_back(i); });
  EXPECT_TRUE(ui.ScrollToIndex("Canvas/Wheel", 7));
  EXPECT_EQ(wheel->SelectedText(), "8");
  EXPECT_TRUE(ui.ScrollToIndex("Canvas/Wheel", 2));
  // One report per scroll: the items passed on the way to 7 and back to 2 are not reported.
  EXPECT_EQ(stops, (std::vector<int>{7, 2}));

  // Links are picked by their href target, not by their place in the text, so the second link can
  // be clicked first.
  EXPECT_TRUE(ui.ClickLink("Canvas/Terms", "privacy"));
  EXPECT_TRUE(ui.ClickLink("Canvas/Terms", "terms"));
  EXPECT_EQ(links, (std::vector<std::string>{"privacy", "terms"}));
  EXPECT_FALSE(ui.ClickLink("Canvas/Terms", "cookies"));
}

TEST_F(Driving, GuiButtonsByLabel) {
  EXPECT_TRUE(ui.PressGuiButton("Clear"));
  EXPECT_EQ(console->clears, 1);
  EXPECT_FALSE(ui.PressGuiButton("Collapse"));
  EXPECT_TRUE(ui.HoldGuiButton("Down", 4));
  EXPECT_FLOAT_EQ(console->scroll, 52.0f);
}

TEST_F(Driving, ScriptedSessionsRunCommandByCommandAndStopAtTheFirstFailure) {
  std::string error;
  // Covers a comment line, indented commands and a quoted argument. "Jo Li" is five characters
  // with its space, which just fits the field's limit.
  EXPECT_TRUE(ui.RunScript(R"(# a parent fills in the form
      type Canvas/Panel/Name "Jo Li"
      endedit Canvas/Panel/Name
      click Canvas/Panel/OK
      scrollto Canvas/Wheel 3
      gui Clear
      wait 0.5)", error)) << error;
  EXPECT_EQ(ends, (std::vector<std::string>{"Jo Li"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(wheel->SelectedIndex(), 3);
  EXPECT_EQ(console->clears, 1);

  // The first click takes the count from 1 to 2. A third command that still ran would make it 3.
  EXPECT_FALSE(ui.RunScript("click Canvas/Panel/OK\nclick Canvas/Panel/Hidden\nclick Canvas/Panel/OK", error));
  EXPECT_EQ(clicks, 2);  // the script stopped at the covered button
  EXPECT_NE(error.find("Canvas/Panel/Hidden"), std::string::npos);
  // The index must be a number; a word is answered with the command's usage text.
  EXPECT_FALSE(ui.RunCommand("scrollto Canvas/Wheel three", error));
  EXPECT_NE(error.find("expected 'scrollto <path> <index>'"), std::string::npos);
  EXPECT_FALSE(ui.RunCommand("dance", error));
}

}  // namespace
