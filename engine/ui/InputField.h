#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IUpdateSelectedHandler.h"

namespace engine {

class Text;

// A single-line (or multi-line) text entry. Selecting it starts editing and opens the
// on-screen keyboard; characters then arrive one by one (TypeText, as the keyboard delivers
// them), each checked against the content type and the character limit and each raising
// onValueChanged. Editing ends by submit, by cancel (the text goes back to what it was when
// editing began, and WasCanceled tells) or by losing focus; onEndEdit follows every end.
//
// While focused and selected, the keys Backspace, Return and Escape edit, submit and cancel.
// Positions count code points. As on a phone, editing starts with the caret at the end.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
  ENGINE_TYPE(InputField, Selectable)

 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
  enum class KeyboardType { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4, PhonePad = 5, NamePhonePad = 6, EmailAddress = 7 };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  // Used by the Custom content type; the others imply their own.
  CharacterValidation characterValidation = CharacterValidation::None;
  KeyboardType keyboardType = KeyboardType::Default;
  // 0: no limit.
  int characterLimit = 0;
  // Hides the platform's text line above the on-screen keyboard.
  bool shouldHideMobileInput = false;
  bool readOnly = false;
  bool onFocusSelectAll = false;
  bool restoreOriginalTextOnCancel = true;
  std::string asteriskChar = "*";
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

  static void Reflect(Fields<InputField>& fields) {
    fields.Add("text", &InputField::text_)
        .Add("textComponent", &InputField::textComponent)
        .Add("placeholder", &InputField::placeholder)
        .Add("contentType", &InputField::contentType)
        .Add("lineType", &InputField::lineType)
        .Add("characterValidation", &InputField::characterValidation)
        .Add("keyboardType", &InputField::keyboardType)
        .Add("characterLimit", &InputField::characterLimit)
        .Add("shouldHideMobileInput", &InputField::shouldHideMobileInput)
        .Add("readOnly", &InputField::readOnly)
        .Add("onFocusSelectAll", &InputField::onFocusSelectAll)
        .Add("restoreOriginalTextOnCancel", &InputField::restoreOriginalTextOnCancel)
        .Add("asteriskChar", &InputField::asteriskChar)
        .Add("onValueChanged", &InputField::onValueChanged)
        .Add("onEndEdit", &InputField::onEndEdit);
  }

  const std::string& GetText() const { return text_; }
  // Applies the content type and limit; raises onValueChanged when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // The text as shown: masked for passwords and pins.
  std::string DisplayedText() const;
  bool IsPassword() const;

  bool IsFocused() const { return focused_; }
  bool WasCanceled() const { return wasCanceled_; }
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  int SelectionAnchorPosition() const { return anchor_; }
  int SelectionFocusPosition() const { return caret_; }
  void SetSelection(int anchor, int focus);

  // Starts editing (and opens the keyboard) unless already editing.
  void ActivateInputField();
  // Stops editing, closes the keyboard and raises onEndEdit.
  void DeactivateInputField();

  // Typing while editing: returns how many characters were accepted.
  int TypeText(std::string_view utf8);
  void Backspace();
  void Submit();
  void Cancel();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;
  void OnUpdateSelected(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CharacterValidation EffectiveValidation() const;
  // The character to insert at `position` of `text`, or 0 to refuse it.
  char32_t Validate(const std::u32string& text, size_t position, char32_t c) const;
  std::u32string Sanitize(std::u32string_view text) const;
  bool DeleteSelection(std::u32string& text);
  void Changed(std::u32string text, bool notify);
  void UpdateLabel();

  std::string text_;
  std::string originalText_;
  bool focused_ = false;
  bool wasCanceled_ = false;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace engine
