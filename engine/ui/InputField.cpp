/*
 * Edits a line of text under rules for which characters may enter, and reports changes and the end
 * of editing to listeners. Text is stored as UTF-8, but edits are made on a UTF-32 copy so that
 * caret and anchor index whole code points. Typing, deleting and setting text all hand their copy
 * to one method, which stores it, refreshes the label and notifies. Selection, clicks and keys
 * lead to the same activate and deactivate pair, whose focus flag makes repeated calls harmless.
 * Listeners run in the middle of these steps and may change the field's state.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serial/Utf.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

InputField::CharacterValidation InputField::EffectiveValidation() const {
  switch (contentType) {
    case ContentType::IntegerNumber:
    case ContentType::Pin: return CharacterValidation::Integer;
    case ContentType::DecimalNumber: return CharacterValidation::Decimal;
    case ContentType::Alphanumeric: return CharacterValidation::Alphanumeric;
    case ContentType::Name: return CharacterValidation::Name;
    case ContentType::EmailAddress: return CharacterValidation::EmailAddress;
    case ContentType::Custom: return characterValidation;
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password: return CharacterValidation::None;
  }
  return CharacterValidation::None;
}

bool InputField::IsPassword() const {
  return contentType == ContentType::Password || contentType == ContentType::Pin;
}

// The result can differ from the character passed in, because names are recased, so callers must
// insert what is returned. `pos` may equal the text's length but not exceed it.
char32_t InputField::Validate(const std::u32string& text, size_t pos, char32_t c) const {
  if (c == U'\r') return 0;
  if (c == U'\n' && lineType != LineType::MultiLineNewline) return 0;
  // Zero stands for no neighbour at either end of the text.
  const char32_t before = pos > 0 ? text[pos - 1] : 0;
  const char32_t after = pos < text.size() ? text[pos] : 0;
  switch (EffectiveValidation()) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // With the caret before "-5" a digit is refused, as "3-5" is no number.
      if (IsAsciiDigit(c)) return (pos == 0 && !text.empty() && text[0] == U'-') ? 0 : c;
      if (c == U'-') return (pos == 0 && (text.empty() || text[0] != U'-')) ? c : 0;
      if (c == U'.' && EffectiveValidation() == CharacterValidation::Decimal) {
        return text.find(U'.') == std::u32string::npos ? c : 0;
      }
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      return (IsAsciiDigit(c) || IsAsciiLetter(c)) ? c : 0;
    case CharacterValidation::Name: {
      if (u_isalpha(static_cast<UChar32>(c))) {
        // Words start with a capital, the rest is lower case.
        const bool startsWord = pos == 0 || before == U' ';
        // Typing "mARY" gives "Mary". After an apostrophe the case is kept as typed, so both
        // "O'Neil" and "O'neil" can be entered.
        const UChar32 shaped = startsWord ? u_toupper(static_cast<UChar32>(c))
                                          : (before == U'\'' ? static_cast<UChar32>(c) : u_tolower(static_cast<UChar32>(c)));
        return static_cast<char32_t>(shaped);
      }
      if (c == U'\'') {
        return (pos > 0 && before != U' ' && before != U'\'' && after != U'\'' &&
                text.find(U'\'') == std::u32string::npos)
                   ? c
                   : 0;
      }
      // Refuses leading and doubled spaces; a trailing one must pass, or a second word could not
      // be begun.
      if (c == U' ') return (pos > 0 && before != U' ' && after != U' ') ? c : 0;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsAsciiLetter(c) || IsAsciiDigit(c)) return c;
      if (c == U'@') return text.find(U'@') == std::u32string::npos ? c : 0;
      if (kEmailSpecials.find(c) != std::u32string_view::npos) return c;
      if (c == U'.') return (before != U'.' && after != U'.') ? c : 0;
      return 0;
    }
  }
  return c;
}

std::u32string InputField::Sanitize(std::u32string_view text) const {
  std::u32string out;
  for (char32_t c : text) {
    if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
    // Each character is checked against what has been accepted so far, and refused ones do not use
    // up the limit: integer input "1a2b34" with a limit of 3 gives "123".
    if (char32_t accepted = Validate(out, out.size(), c)) out.push_back(accepted);
  }
  return out;
}

void InputField::SetText(std::string text) {
  Changed(Sanitize(Utf::ToUtf32(text)), true);
}

void InputField::SetTextWithoutNotify(std::string text) { Changed(Sanitize(Utf::ToUtf32(text)), false); }

void InputField::Changed(std::u32string text, bool notify) {
  std::string utf8 = Utf::FromUtf32(text);
  const int length = static_cast<int>(text.size());
  // Done before the early return, so the positions fit the text even when it is unchanged. Callers
  // that move the caret do so first.
  caret_ = std::clamp(caret_, 0, length);
  anchor_ = std::clamp(anchor_, 0, length);
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  UpdateLabel();
  // Comes last, so listeners already find the new text and label in place.
  if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::DisplayedText() const {
  if (!IsPassword()) return text_;
  std::string masked;
  const size_t count = Utf::CodePointCount(text_);
  // One mask per code point, not per byte, so the length shown matches what was typed.
  for (size_t i = 0; i < count; ++i) masked += asteriskChar;
  return masked;
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.Get()) label->SetText(DisplayedText());
  if (Graphic* shown = placeholder.Get()) shown->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int focus) {
  const int length = static_cast<int>(Utf::CodePointCount(text_));
  anchor_ = std::clamp(anchor, 0, length);
  caret_ = std::clamp(focus, 0, length);
}

void InputField::ActivateInputField() {
  // Selecting and clicking both arrive here; the focus test keeps the second call from resetting
  // the caret or the text to restore.
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  wasCanceled_ = false;
  originalText_ = text_;
  const int length = static_cast<int>(Utf::CodePointCount(text_));
  SetSelection(onFocusSelectAll ? 0 : length, length);
  if (!readOnly) TouchScreenKeyboard::Open(shouldHideMobileInput);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before any listener runs, so a listener that calls back in returns at once instead of
  // ending the editing twice.
  focused_ = false;
  // Restored ahead of onEndEdit, which therefore receives the text the field ends up with.
  if (wasCanceled_ && restoreOriginalTextOnCancel) SetText(originalText_);
  TouchScreenKeyboard::Close();
  SetSelection(caret_, caret_);
  onEndEdit.Invoke(text_);
}

// Works on the caller's copy but moves the real caret, so a caller that gets true must store the
// copy. With "hello", anchor 4 and caret 1, "ho" remains with the caret at 1.
bool InputField::DeleteSelection(std::u32string& text) {
  if (anchor_ == caret_) return false;
  const int low = std::min(anchor_, caret_);
  const int high = std::max(anchor_, caret_);
  text.erase(static_cast<size_t>(low), static_cast<size_t>(high - low));
  anchor_ = caret_ = low;
  return true;
}

int InputField::TypeText(std::string_view utf8) {
  if (!focused_) {
    Log::Warning("InputField '" + GetSceneObject()->Name() + "': typing while not editing is ignored");
    return 0;
  }
  if (readOnly) return 0;
  int accepted = 0;
  for (char32_t c : Utf::ToUtf32(utf8)) {
    if (!focused_) break;  // a listener may have ended the editing
    if ((c == U'\n' || c == U'\r') && lineType != LineType::MultiLineNewline) {
      // Ends the editing; the rest of the input is dropped and the line break is not counted.
      Submit();
      break;
    }
    // Read again for each character, because a listener may have replaced the text after the
    // previous one.
    std::u32string text = Utf::ToUtf32(text_);
    const bool replaced = DeleteSelection(text);
    // Measured after the selection is gone, so a full field can be overtyped: with a limit of 4,
    // "abcd" with "bc" selected accepts x and becomes "axd".
    if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) {
      if (replaced) Changed(std::move(text), true);
      continue;
    }
    const char32_t shaped = Validate(text, static_cast<size_t>(caret_), c);
    if (!shaped) {
      // The selection stays deleted even though the character was refused, since the caret has
      // already moved.
      if (replaced) Changed(std::move(text), true);
      continue;
    }
    text.insert(text.begin() + caret_, shaped);
    // Moved before the text is stored, so listeners see the caret behind the new character: "ab"
    // with caret 1 becomes "aXb" with caret 2.
    ++caret_;
    anchor_ = caret_;
    ++accepted;
    Changed(std::move(text), true);
  }
  return accepted;
}

void InputField::Backspace() {
  if (!focused_ || readOnly) return;
  std::u32string text = Utf::ToUtf32(text_);
  if (!DeleteSelection(text)) {
    if (caret_ == 0) return;
    text.erase(static_cast<size_t>(caret_ - 1), 1);
    anchor_ = --caret_;
  }
  Changed(std::move(text), true);
}

void InputField::Submit() {
  // Clears the flag an earlier cancel may have left, so this end does not restore the old text.
  wasCanceled_ = false;
  DeactivateInputField();
}

void InputField::Cancel() {
  if (!focused_) return;
  wasCanceled_ = true;
  DeactivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Reflection can fill the text without any checks, so it is filtered here, without notifying
  // listeners.
  text_ = Utf::FromUtf32(Sanitize(Utf::ToUtf32(text_)));
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends the editing while the base class is still enabled, so the keyboard closes and onEndEdit
  // is raised.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(GetSceneObject(), eventData);
  Selectable::OnPointerDown(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(PointerEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(PointerEventData&) {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    Cancel();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Return)) {
    // Goes through typing so that the character limit and selection replacement apply to line
    // breaks too.
    if (lineType == LineType::MultiLineNewline) TypeText("\n");
    else Submit();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
}

}  // namespace engine
