/*
 * Exercises an input field through its whole editing cycle: focus by touch or by call, typing, and
 * ending by submit, cancel, lost focus or deactivation. The fixture wires a field to a label, a
 * placeholder and an on-screen keyboard, and records the field's two events in lists. Text is
 * accepted only while the field is editing, so tests activate it first, and an ended edit must be
 * started again before more typing. Touches and key presses need stepped frames, while direct
 * calls on the field act at once.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/events/EventSystem.h"
#include "support/LogCapture.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;

namespace {

class InputFieldEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    Input::SetDevice(device);
    system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rect = uitest::MakeCentered("Field", canvas->GetTransform(), {0, 0}, {300, 60});
    // Gives the field a graphic that touches can land on.
    rect->GetSceneObject()->AddComponent<Image>();
    field = rect->GetSceneObject()->AddComponent<InputField>();
    RectTransform* labelRect = uitest::MakeCentered("Text", rect, {0, 0}, {280, 50});
    label = labelRect->GetSceneObject()->AddComponent<Text>();
    RectTransform* hintRect = uitest::MakeCentered("Placeholder", rect, {0, 0}, {280, 50});
    placeholder = hintRect->GetSceneObject()->AddComponent<Text>();
    field->textComponent = label;
    field->placeholder = placeholder;
    field->onValueChanged.AddListener([this](std::string text) { values.push_back(text); });
    // Folds the cancel state into the recorded text, so a single string comparison checks both.
    // The state is read inside the callback, so it must already be set when the event is raised.
    field->onEndEdit.AddListener([this](std::string text) {
      ends.push_back(text + (field->WasCanceled() ? " (cancelled)" : ""));
    });
    host.StepFrames(1);
  }

  void TapField() {
    // The centre of the 800 by 600 screen, where SetUp places the field.
    device->Tap({400, 300});
    host.StepFrames(2);
  }

  // Listeners may still write while the world shuts down, so these outlive the host.
  std::vector<std::string> values;
  std::vector<std::string> ends;
  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  EventSystem* system = nullptr;
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* placeholder = nullptr;
};

TEST_F(InputFieldEditing, ATapStartsEditingAndEachCharacterRaisesValueChanged) {
  // Set before the tap, because the keyboard is told about it when editing opens it.
  field->shouldHideMobileInput = true;
  EXPECT_FALSE(TouchScreenKeyboard::Visible());
  TapField();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(system->CurrentSelectedGameObject(), field->GetSceneObject());
  EXPECT_TRUE(TouchScreenKeyboard::Visible());
  EXPECT_TRUE(TouchScreenKeyboard::HidesInput());

  // The return value counts the characters accepted, and each of them raises its own change event.
  EXPECT_EQ(field->TypeText("Ann"), 3);
  EXPECT_EQ(values, (std::vector<std::string>{"A", "An", "Ann"}));
  EXPECT_EQ(label->GetText(), "Ann");
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_EQ(field->CaretPosition(), 3);

  // Puts the caret between "A" and the first "n". Typing moves it on past the new "e", so
  // Backspace removes that letter and not the "A".
  field->SetCaretPosition(1);
  field->TypeText("e");
  EXPECT_EQ(field->GetText(), "Aenn");
  field->Backspace();
  EXPECT_EQ(field->GetText(), "Ann");
  EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldEditing, TheCharacterLimitRefusesFurtherCharacters) {
  field->characterLimit = 4;
  TapField();
  // Six characters are offered; the last two are refused and raise no event.
  EXPECT_EQ(field->TypeText("123456"), 4);
  EXPECT_EQ(field->GetText(), "1234");
  EXPECT_EQ(values.size(), 4u);
  field->SetText("abcdefgh");  // set from code, cut to the limit as well
  EXPECT_EQ(field->GetText(), "abcd");
  // Code points count, not bytes.
  field->SetText("");
  // Each é takes two bytes in UTF-8, so a limit of 4 counted in bytes would stop after two of
  // them.
  EXPECT_EQ(field->TypeText("ééééé"), 4);
}

TEST_F(InputFieldEditing, EndEditFollowsSubmitCancelAndLosingFocus) {
  field->SetText("old");
  values.clear();
  TapField();
  field->TypeText("er");
  field->Submit();
  EXPECT_EQ(ends, (std::vector<std::string>{"older"}));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(TouchScreenKeyboard::Visible());

  // Cancelling puts back the text the editing began with.
  field->ActivateInputField();
  field->TypeText("!");
  // The old text is restored before the end event, which therefore reports "older" and not
  // "older!". The restoration also counts as a value change.
  field->Cancel();
  EXPECT_EQ(field->GetText(), "older");
  EXPECT_EQ(ends.back(), "older (cancelled)");
  EXPECT_EQ(values.back(), "older");

  // Tapping elsewhere deselects the field, which ends the editing.
  TapField();
  field->TypeText("?");
  // The field covers 250 to 550 by 270 to 330, so this point is well outside it.
  device->Tap({10, 10});
  host.StepFrames(2);
  EXPECT_EQ(ends.back(), "older?");
  EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);

  // Keys while selected: Return submits, Escape cancels (the back key closes the keyboard).
  TapField();
  field->TypeText("x");
  device->KeyPress(KeyCode::Escape);
  host.StepFrames(2);
  EXPECT_EQ(ends.back(), "older? (cancelled)");
  // Escape put back "older?", so this edit starts from that text and ends as "older?y".
  field->ActivateInputField();
  field->TypeText("y");
  device->KeyPress(KeyCode::Return);
  host.StepFrames(2);
  EXPECT_EQ(ends.back(), "older?y");

  // Deactivating from code closes the keyboard and ends the editing once.
  const size_t count = ends.size();
  field->ActivateInputField();
  EXPECT_TRUE(TouchScreenKeyboard::Visible());
  field->DeactivateInputField();
  field->DeactivateInputField();
  EXPECT_FALSE(TouchScreenKeyboard::Visible());
  EXPECT_EQ(ends.size(), count + 1);
}

TEST_F(InputFieldEditing, ContentTypesFilterWhatIsTyped) {
  // Each row pairs a typed string with what survives the filter. For an integer, "-12-3.4a" keeps
  // only the leading minus and the digits, giving "-1234". For an e-mail address the space, the
  // repeated dot and the second @ are dropped. For a name, leading and doubled spaces and the
  // digit go, and each word gets a capital.
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* result;
  } cases[] = {
      {InputField::ContentType::Standard, "a1 -@.", "a1 -@."},
      {InputField::ContentType::IntegerNumber, "-12-3.4a", "-1234"},
      {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
      {InputField::ContentType::Alphanumeric, "a b_9!", "ab9"},
      {InputField::ContentType::Pin, "12ab34", "1234"},
      {InputField::ContentType::EmailAddress, "an na@x..y@z.com", "anna@x.yz.com"},
      {InputField::ContentType::Name, "  mary  ann9", "Mary Ann"},
  };
  for (const Case& c : cases) {
    field->contentType = c.type;
    // Starts every case from empty text without raising a change event; otherwise the previous
    // result would precede the new one.
    field->SetTextWithoutNotify("");
    field->ActivateInputField();
    field->TypeText(c.typed);
    field->DeactivateInputField();
    EXPECT_EQ(field->GetText(), c.result) << c.typed;
  }
  field->contentType = InputField::ContentType::Password;
  field->SetText("secret");
  // The mask has one asterisk for each of the six characters, and the label receives the mask.
  EXPECT_EQ(field->DisplayedText(), "******");
  EXPECT_EQ(label->GetText(), "******");
}

TEST_F(InputFieldEditing, SingleLineFieldsSubmitOnANewLine) {
  TapField();
  // The newline submits and ends the editing, so the "two" after it arrives while the field is no
  // longer editing and is dropped.
  field->TypeText("one\ntwo");
  EXPECT_EQ(field->GetText(), "one");
  EXPECT_EQ(ends, (std::vector<std::string>{"one"}));
  field->lineType = InputField::LineType::MultiLineNewline;
  field->ActivateInputField();
  // With this line type the newline is stored as text, and typing continues after the "one" kept
  // from before.
  field->TypeText("\ntwo");
  EXPECT_EQ(field->GetText(), "one\ntwo");
}

TEST_F(InputFieldEditing, TypingWithoutEditingIsIgnoredAndDisablingEndsEditing) {
  test::LogCapture log;
  EXPECT_EQ(field->TypeText("abc"), 0);
  EXPECT_TRUE(log.Contains("not editing"));
  field->ActivateInputField();
  // No frame is stepped afterwards, so disabling must end the editing and close the keyboard
  // immediately.
  field->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_FALSE(TouchScreenKeyboard::Visible());
}

}  // namespace
