/*
 * Fills a pop-up box from caller data and turns button taps and the back key into events.
 * SetupPopup sets the look and wires the buttons, whose taps pass through PopupButtonOneTapped to
 * OnPopupButtonOneTapped. Neither a tap nor Escape destroys the box here; that happens in
 * ClosePopup. Scene references are tested before use, so a template may leave out parts.
 */
#include "framework/ui/popups/QZGenericPopupUI.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Sprite.h"

namespace QZ::Base::UI {

void QZGenericPopupUI::SetupPopup(const std::string& messageText, const std::string& button1Text,
                                  const std::string& button2Text, bool isTransparent) {
  if (auto* background = _backgroundImage.Get()) background->color = isTransparent ? _transparentColor : _defaultColor;
  if (auto* text = _messageText.Get()) text->SetText(messageText);
  if (auto* text = _button1Text.Get()) text->SetText(button1Text);

  if (auto* button = _button1.Get()) {
    // The earlier listener goes first, so setting up the same box again does not make one tap
    // report twice.
    button->onClick.RemoveListener(button1Listener_);
    button1Listener_ = button->onClick.AddListener(this, [this] { PopupButtonOneTapped(true); });
  }
  const bool twoButtons = !button2Text.empty();
  auto* button2 = _button2.Get();
  if (!button2) return;
  // Removed before the text is checked, so a box reused with one button keeps no listener on the
  // hidden one.
  button2->onClick.RemoveListener(button2Listener_);
  button2->GetSceneObject()->SetActive(twoButtons);
  if (!twoButtons) return;
  if (auto* text = _button2Text.Get()) text->SetText(button2Text);
  button2Listener_ = button2->onClick.AddListener(this, [this] { PopupButtonOneTapped(false); });
}

void QZGenericPopupUI::SetHeaderIcon(const std::string& path) {
  if (path.empty()) return;
  auto* image = _headerIconImage.Get();
  if (!image) return;
  engine::Resources& resources = engine::Resources::Get();
  // Asking only for what exists keeps the picture-less None out of the log.
  std::shared_ptr<engine::Sprite> sprite = resources.Exists(path) ? resources.Load<engine::Sprite>(path) : nullptr;
  if (sprite) image->sprite = sprite;
  // With no sprite only the object is hidden; the image keeps its former sprite.
  image->GetSceneObject()->SetActive(sprite != nullptr);
}

void QZGenericPopupUI::SetHeaderIcon(engine::RectTransform* headerTemplate) {
  if (!headerTemplate) return;
  engine::Instantiate(headerTemplate->GetSceneObject(), _headerIconRectTransform.Get(), false);
}

void QZGenericPopupUI::PopupButtonOneTapped(bool isButtonOneTapped) { OnPopupButtonOneTapped.Invoke(isButtonOneTapped); }

void QZGenericPopupUI::ClosePopup() { engine::Object::Destroy(GetSceneObject()); }

void QZGenericPopupUI::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnPopupClose.Invoke(false);
}

}  // namespace QZ::Base::UI
