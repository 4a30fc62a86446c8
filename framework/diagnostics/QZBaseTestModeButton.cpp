#include "framework/diagnostics/QZBaseTestModeButton.h"

#include "engine/core/Transform.h"
#include "framework/diagnostics/QZConsole.h"
#include "framework/ui/tween/QZTweenTransform.h"

namespace QZ::Base::TestMode::Services {

using Tween::QZTweenTransform;
using Tween::QZTweenEaseType;

void QZBaseTestModeButton::Initialize() {
  if (!buttonImage) buttonImage = GetComponent<engine::Image>();
  if (!buttonText) buttonText = GetComponentInChildren<engine::Text>(true);
}

void QZBaseTestModeButton::ApplyConfig(const QZBaseTestModeButtonConfig& config) {
  if (engine::Image* image = buttonImage.Get()) image->color = config.ButtonColor();
  if (engine::Text* text = buttonText.Get()) text->SetText(config.ButtonText());
}

QZBaseTestModeButtonConfig QZBaseTestModeButton::GetConfig() const {
  QZBaseTestModeButtonConfig config;
  if (engine::Image* image = buttonImage.Get()) config.buttonColor = image->color;
  if (engine::Text* text = buttonText.Get()) config.buttonText = text->GetText();
  return config;
}

void QZBaseTestModeButton::ToggleButtonInstantly(bool in) {
  const float scale = in ? 1.0f : 0.0f;
  GetTransform()->SetLocalScale({scale, scale, scale});
}

void QZBaseTestModeButton::AnimateButton(bool in, float duration, Callback<> completion) {
  QZTweenTransform::StopAll(GetTransform());
  const float scale = in ? 1.0f : 0.0f;
  QZTweenTransform::QZScale(GetTransform(), {scale, scale, scale}, duration,
                            in ? QZTweenEaseType::BackOut : QZTweenEaseType::SineIn, std::move(completion));
}

void QZBaseTestModeButton::ToggleAlpha(bool transparent) {
  if (engine::Image* image = buttonImage.Get()) image->color.a = transparent ? TransparentAlpha : 1.0f;
}

void QZBaseTestModeButton::OnBeginDrag(engine::PointerEventData& eventData) {
  if (QZConsole::IsVisibleAndMaximized()) return;
  isDragged = true;
  OnButtonBeginDrag.Raise(eventData);
}

void QZBaseTestModeButton::OnDrag(engine::PointerEventData& eventData) {
  if (QZConsole::IsVisibleAndMaximized()) return;
  OnButtonDrag.Raise(eventData);
}

void QZBaseTestModeButton::OnEndDrag(engine::PointerEventData& eventData) {
  // The drag is over whatever covers the panel now; a stale flag would swallow the button's clicks.
  isDragged = false;
  if (QZConsole::IsVisibleAndMaximized()) return;
  OnButtonEndDrag.Raise(eventData);
}

}  // namespace QZ::Base::TestMode::Services
