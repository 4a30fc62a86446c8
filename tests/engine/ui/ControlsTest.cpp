/*
 * Drives UI controls with scripted touches on an 800 by 600 screen and checks their state, colours
 * and callbacks. In the fixture a touch goes from the scripted device through Input and the
 * EventSystem to the control under that point, and it takes effect only when the host steps
 * frames. Control builds a touchable widget on the shared canvas, and Tap performs a whole press
 * and release. The tests at the end need no touches and query an image and a text directly.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Json.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "support/LogCapture.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;
using uitest::MakeCentered;

namespace {

// Records the calls it receives, so a test can see which authored click calls arrived and with
// what arguments.
class Keypad : public Component {
  ENGINE_TYPE(Keypad, Component)
 public:
  std::vector<int> digits;
  int closes = 0;
  std::vector<std::string> linked;
  void Digit(int d) { digits.push_back(d); }
  void Close() { ++closes; }
  // A null argument is recorded as "none" rather than dereferenced.
  void Link(Object* object) { linked.push_back(object ? object->Name() : "none"); }
  static void Reflect(Fields<Keypad>& f) {
    // Authored calls find methods by these strings, not by the C++ names. The strings must match
    // the "method" values in the JSON below, while the C++ methods can be renamed freely.
    f.Method("OnKeypadButtonPressedUI", &Keypad::Digit).Method("OnCloseButtonPressedUI", &Keypad::Close).Method("Link", &Keypad::Link);
  }
};

class Controls : public ::testing::Test {
 protected:
  // The device is installed and the EventSystem created before any control exists, so the tests
  // only have to add widgets and step frames.
  void SetUp() override {
    Screen::SetSize(800, 600);
    Input::SetDevice(device);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = uitest::MakeCanvas();
  }
  template <class C>
  C* Control(const std::string& name, Vector2 center, Vector2 size = {100, 100}) {
    RectTransform* rect = MakeCentered(name, canvas->GetTransform(), center, size);
    // The Image goes on before the control. The button tint test relies on this helper leaving
    // targetGraphic set, as it never assigns it.
    rect->GetSceneObject()->AddComponent<Image>();
    return rect->GetSceneObject()->template AddComponent<C>();
  }
  // Canvas points are measured from the centre and device points from a corner, so half the screen
  // size is added: (-100, 0) becomes (300, 300). The numbers depend on the 800 by 600 set in
  // SetUp.
  static Vector2 At(Vector2 p) { return p + Vector2{400, 300}; }
  void Tap(Vector2 canvasPoint) {
    device->Tap(At(canvasPoint));
    // Two frames let both the press and the release be handled, as callers check the outcome right
    // after this returns.
    host.StepFrames(2);
  }

  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  Canvas* canvas = nullptr;
};

TEST_F(Controls, ButtonTintFollowsItsStateAndFadesOnUnscaledTime) {
  auto* button = Control<Button>("button", {0, 0});
  Graphic* graphic = button->targetGraphic.Get();
  ASSERT_TRUE(graphic);
  button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  button->colors.disabledColor = Color(1, 1, 1, 0.25f);
  // Shorter than the 0.2 s steps below, so each step finishes its fade and exact colours can be
  // expected.
  button->colors.fadeDuration = 0.1f;
  host.GetWorld().GetClock().timeScale = 0.0f;  // transitions do not stop with the game
  host.StepFrames(1);
  EXPECT_EQ(graphic->RendererColor(), Color::White());

  device->TouchDown(0, At({0, 0}));
  // One frame is about 0.017 s of a 0.1 s fade, so the state has already changed while the colour
  // is still on its way.
  host.StepFrames(1);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_TRUE(graphic->IsCrossFading());
  host.StepSeconds(0.2);
  EXPECT_EQ(graphic->RendererColor(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(graphic->color, Color::White());  // the authored colour is untouched

  // The touch is still down here, so this also shows that Disabled takes precedence over Pressed.
  button->SetInteractable(false);
  host.StepSeconds(0.2);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_NEAR(graphic->VisibleColor().a, 0.25f, 1e-4);

  // No transition: nothing changes colour.
  button->transition = Selectable::Transition::None;
  // A tint transition would bring the alpha back to 1 on enabling. With None the 0.25 of the last
  // fade has to stay.
  button->SetInteractable(true);
  host.StepSeconds(0.2);
  EXPECT_NEAR(graphic->RendererColor().a, 0.25f, 1e-4);
}

TEST_F(Controls, CrossFadesJumpWhenInactiveAndRunTheirDurationOtherwise) {
  auto* image = Control<Button>("button", {0, 0})->GetSceneObject()->GetComponent<Image>();
  image->CrossFadeAlpha(0.0f, 1.0f, false);
  host.StepSeconds(0.5);
  // Half of a one-second fade. The tolerance leaves room for a frame or two, each worth about
  // 0.017 of alpha.
  EXPECT_NEAR(image->RendererColor().a, 0.5f, 0.05f);
  host.StepSeconds(0.6);
  EXPECT_EQ(image->RendererColor().a, 0.0f);
  EXPECT_FALSE(image->IsCrossFading());
  image->GetSceneObject()->SetActive(false);
  image->CrossFadeAlpha(1.0f, 1.0f, false);
  // No frame is stepped after the call, so the target alpha must have been applied inside it.
  EXPECT_EQ(image->RendererColor().a, 1.0f);
}

TEST_F(Controls, AuthoredClickCallsReachComponentsByMethodName) {
  // Both registrations come before the build, because the JSON names its component types by string
  // and Keypad is not among the engine's own.
  RegisterEngineTypes();
  TypeRegistry::Instance().Register<Keypad>();
  // Mode 2 passes intArgument and mode 1 passes objectArgument; a call without a mode reaches a
  // method without parameters. "Seven" refers to "Pad/Close", which comes later in the text, so
  // the reference cannot be resolved while "Seven" itself is being read.
  const Json json = Json::parse(R"({"name": "Pad", "components": [{"type": "Canvas"}, {"type": "Keypad"}],
    "children": [
      {"name": "Seven", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [-100, 0]},
        {"type": "Image"}, {"type": "Button", "onClick": [
          {"target": {"ref": "Pad", "component": "Keypad"}, "method": "OnKeypadButtonPressedUI", "mode": 2, "intArgument": 7},
          {"target": {"ref": "Pad", "component": "Keypad"}, "method": "Link", "mode": 1, "objectArgument": {"ref": "Pad/Close", "component": "Button"}}]}]},
      {"name": "Close", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [100, 0]},
        {"type": "Image"}, {"type": "Button", "onClick": [
          {"target": {"ref": "Pad", "component": "Keypad"}, "method": "OnCloseButtonPressedUI"},
          {"target": {"ref": "Pad", "component": "Keypad"}, "method": "NoSuchMethod"}]}]}]})");
  ReadContext context("inline");
  engine::BuildBracket build;
  SceneObject* pad = ObjectBuilder::Build(json, context, nullptr);
  // The roots are handed over before the deferred work runs, since references such as "Pad/Close"
  // are paths that start at a root. The build bracket stays open until that work is done.
  ObjectBuilder::UseRoots(context, {pad});
  context.RunDeferred();
  build.End();
  // The unknown method name is not a build error. It is reported only when the button is clicked.
  ASSERT_EQ(context.ErrorCount(), 0);
  auto* keypad = pad->GetComponent<Keypad>();
  int codeListener = 0;
  pad->GetTransform()->Find("Seven")->GetSceneObject()->GetComponent<Button>()->onClick.AddListener(
      [&codeListener] { ++codeListener; });
  host.StepFrames(1);

  Tap({-100, 0});
  Tap({-100, 0});
  EXPECT_EQ(keypad->digits, (std::vector<int>{7, 7}));
  EXPECT_EQ(keypad->linked, (std::vector<std::string>{"Close", "Close"})) << "an authored object argument";
  EXPECT_EQ(codeListener, 2);
  // Capturing starts after the earlier taps, so the message found below comes from the click on
  // "Close". The valid call listed before the unknown one must still go through.
  test::LogCapture log;
  Tap({100, 0});
  EXPECT_EQ(keypad->closes, 1);
  EXPECT_TRUE(log.Contains("no method 'NoSuchMethod'"));
}

TEST_F(Controls, TogglesFlipAndAGroupKeepsOneOn) {
  auto* group = canvas->GetSceneObject()->AddComponent<ToggleGroup>();
  auto* a = Control<Toggle>("a", {-150, 0});
  auto* b = Control<Toggle>("b", {150, 0});
  RectTransform* mark = MakeCentered("mark", a->GetTransform(), {0, 0}, {20, 20});
  a->graphic = mark->GetSceneObject()->AddComponent<Image>();
  // Without a fade the check mark's alpha is exactly 1 or 0 right after a tap.
  a->toggleTransition = Toggle::ToggleTransition::None;
  std::vector<std::string> changes;
  a->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("a ") + (on ? "on" : "off")); });
  b->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("b ") + (on ? "on" : "off")); });
  host.StepFrames(1);

  Tap({-150, 0});
  EXPECT_TRUE(a->IsOn());
  EXPECT_EQ(a->graphic->RendererColor().a, 1.0f);
  Tap({-150, 0});
  EXPECT_FALSE(a->IsOn());
  EXPECT_EQ(a->graphic->RendererColor().a, 0.0f);

  // Both toggles are off when they join. Joining turns neither on and raises no change, as the
  // list of changes below shows.
  a->SetGroup(group);
  b->SetGroup(group);
  Tap({-150, 0});
  // Turning b on makes the group turn a off, and a's change is reported before b's.
  Tap({150, 0});
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  Tap({150, 0});  // the group may not be all off
  EXPECT_TRUE(b->IsOn());
  // The first two entries come from the taps before the group was set. The refused tap on b adds
  // nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "a on", "a off", "b on"}));
  group->allowSwitchOff = true;
  Tap({150, 0});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, SliderFollowsPressesAndDragsAlongItsArea) {
  auto* slider = Control<Slider>("slider", {0, 0}, {400, 40});
  RectTransform* fillArea = MakeCentered("fill area", slider->GetTransform(), {0, 0}, {400, 40});
  fillArea->SetAnchorMin({0, 0});
  // Anchors from corner to corner with no size delta make the area cover the whole slider, so
  // positions along the slider and along the area agree.
  fillArea->SetAnchorMax({1, 1});
  fillArea->SetSizeDelta({0, 0});
  RectTransform* fill = uitest::MakeRect("fill", fillArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); });
  host.StepFrames(1);

  // The slider spans -200 to 200, so -100 is (-100 + 200) / 400 = 0.25 of the range, a value of
  // 2.5. Halves round up here; rounding to even would give 2.
  Tap({-100, 0});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->Value(), 3.0f);  // 2.5 rounds to a whole number
  // The fill follows the rounded value, 3 / 10, and not the touched position of 0.25.
  EXPECT_NEAR(fill->AnchorMax().x, 0.3f, 1e-5);
  // The press at the centre already sets 5 before any drag. The move to 300 lies past the edge at
  // 200 and is held at the maximum, 10, and the release adds no further change.
  device->TouchDown(0, At({0, 0}));
  host.StepFrames(1);
  device->TouchMove(0, At({300, 0}));  // dragged beyond the end
  host.StepFrames(1);
  device->TouchUp(0);
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  EXPECT_EQ(values, (std::vector<float>{3, 5, 10}));
  // Clamped to the minimum like any other value, but listeners are not told, so the list keeps its
  // three entries.
  slider->SetValueWithoutNotify(-4);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(Controls, EventTriggerEntriesHearTheirEvents) {
  RectTransform* rect = MakeCentered("pad", canvas->GetTransform(), {0, 0}, {100, 100});
  rect->GetSceneObject()->AddComponent<Image>();
  auto* trigger = rect->GetSceneObject()->AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  // Built in code and pushed into the list, as the pressed-look buttons do.
  trigger->triggers.clear();
  EventTrigger::Entry down;
  down.eventID = EventTrigger::EventTriggerType::PointerDown;
  down.callback.AddListener([&heard](PointerEventData& e) { heard.push_back("down " + std::to_string(e.pointerId)); });
  // The list stores a copy of the entry, so the listener has to be added before this line.
  trigger->triggers.push_back(down);
  trigger->AddListener(EventTrigger::EventTriggerType::PointerUp, [&heard](PointerEventData&) { heard.push_back("up"); });
  host.StepFrames(1);
  // The unusual pointer id shows that the event data carries the id of the touch and not a
  // default.
  device->Tap(At({0, 0}), 3);
  host.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"down 3", "up"}));
}

TEST(Graphics, ImageFillIsClampedAndTheAlphaThresholdShapesHits) {
  HeadlessHost host;
  Screen::SetSize(800, 600);
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* rect = MakeCentered("icon", canvas->GetTransform(), {0, 0}, {100, 100});
  auto* image = rect->GetSceneObject()->AddComponent<Image>();
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->FillAmount(), 1.0f);
  image->SetFillAmount(-1.0f);
  EXPECT_EQ(image->FillAmount(), 0.0f);

  // Left half transparent, right half opaque.
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color(1, 1, 1, x < 2 ? 0.0f : 1.0f));
  }
  image->sprite = Sprite::Create(texture, {0, 0, 4, 4});
  // Brings the canvas layout up to date without stepping a frame, so the raycasts below meet
  // current rectangles.
  Canvas::ForceUpdateCanvases();
  // The icon covers 350 to 450 across the screen, so 375 is a quarter of the way in and falls on a
  // transparent column, while 425 falls on an opaque one. With the threshold left at its default,
  // transparent pixels are hit as well.
  EXPECT_TRUE(image->Raycast({375, 300}, nullptr));
  image->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_FALSE(image->Raycast({375, 300}, nullptr));
  EXPECT_TRUE(image->Raycast({425, 300}, nullptr));
  // One texel becomes one unit, so the 4 by 4 sprite shrinks the 100 by 100 rectangle.
  image->SetNativeSize();
  EXPECT_EQ(rect->GetRect().Size(), Vector2(4, 4));
}

TEST(Graphics, TextMeasuresWithoutItsRichTextTags) {
  HeadlessHost host;
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* rect = MakeCentered("label", canvas->GetTransform(), {0, 0}, {100, 100});
  auto* text = rect->GetSceneObject()->AddComponent<Text>();
  text->fontSize = 20;
  text->SetText("<b>Hi</b> <color=#FF0000>there</color>");
  EXPECT_EQ(text->GetText(), "<b>Hi</b> <color=#FF0000>there</color>");  // kept as set
  EXPECT_EQ(text->DisplayedText(), "Hi there");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 80.0f);  // 8 glyphs of 10
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 20.0f);
  text->SetText("one two three four");  // 180 wide, wraps in 100
  // Ten glyphs of 10 fit the width, so the text breaks into "one two" and "three four", the second
  // filling the line exactly: 2 lines of 20.
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 40.0f);
  // Switched off before the text is set, after which the tags count as ordinary characters.
  text->supportRichText = false;
  text->SetText("<b>x</b>");
  EXPECT_EQ(text->DisplayedText(), "<b>x</b>");
}

}  // namespace
