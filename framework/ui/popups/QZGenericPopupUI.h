#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Action.h"

namespace QZ::Base::UI {

// The box of a generic pop-up, on the root of its template: message, one or two buttons and a header
// picture. Button one reports true, button two false, and the back key asks to close with false.
class QZGenericPopupUI : public engine::Component {
  ENGINE_TYPE(QZGenericPopupUI, engine::Component)

 public:
  engine::Ref<engine::RectTransform> _headerIconRectTransform;
  engine::Ref<engine::Image> _headerIconImage;
  engine::Ref<engine::Image> _backgroundImage;
  engine::Ref<engine::Text> _messageText;
  engine::Ref<engine::Text> _button1Text;
  engine::Ref<engine::Text> _button2Text;
  engine::Ref<engine::Button> _button1;
  engine::Ref<engine::Button> _button2;
  engine::Color _defaultColor{0.0f, 0.0f, 0.0f, 0.6f};
  engine::Color _transparentColor{0.0f, 0.0f, 0.0f, 0.0f};

  QZ::Base::Action<bool> OnPopupButtonOneTapped;
  QZ::Base::Action<bool> OnPopupClose;

  static void Reflect(engine::Fields<QZGenericPopupUI>& fields) {
    fields.Add("_headerIconRectTransform", &QZGenericPopupUI::_headerIconRectTransform)
        .Add("_headerIconImage", &QZGenericPopupUI::_headerIconImage)
        .Add("_backgroundImage", &QZGenericPopupUI::_backgroundImage)
        .Add("_messageText", &QZGenericPopupUI::_messageText)
        .Add("_button1Text", &QZGenericPopupUI::_button1Text)
        .Add("_button2Text", &QZGenericPopupUI::_button2Text)
        .Add("_button1", &QZGenericPopupUI::_button1)
        .Add("_button2", &QZGenericPopupUI::_button2)
        .Add("_defaultColor", &QZGenericPopupUI::_defaultColor)
        .Add("_transparentColor", &QZGenericPopupUI::_transparentColor)
        .Method("PopupButtonOneTapped", &QZGenericPopupUI::PopupButtonOneTapped)
        .Method("ClosePopup", &QZGenericPopupUI::ClosePopup);
  }

  // Fills the texts, colours the background and wires the buttons; no button-two text hides button two.
  void SetupPopup(const std::string& messageText, const std::string& button1Text, const std::string& button2Text,
                  bool isTransparent);
  // Shows the sprite at `path` as the header, or hides the header when there is none; an empty path
  // changes nothing.
  void SetHeaderIcon(const std::string& path);
  // Puts a copy of the caller's UI object under the header anchor.
  void SetHeaderIcon(engine::RectTransform* headerTemplate);

  void PopupButtonOneTapped(bool isButtonOneTapped);
  // Removes the box.
  void ClosePopup();

  void Update() override;

 private:
  engine::EventToken button1Listener_{};
  engine::EventToken button2Listener_{};
};

}  // namespace QZ::Base::UI
