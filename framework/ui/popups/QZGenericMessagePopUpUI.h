#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Action.h"

namespace QZ::Base::UI {

// The texts and button hooks of the older message box. The template's buttons call
// OneButtonPopUpBtnPressed, or TwoButtosPopUpBtnOnePressed with true for button one and false for two.
class QZGenericMessagePopUpUI : public engine::Component {
  ENGINE_TYPE(QZGenericMessagePopUpUI, engine::Component)

 public:
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> buttonText;
  // Only two-button templates have it.
  engine::Ref<engine::Text> button2Text;

  QZ::Base::Action<> OnOneButtonPopUpBtnPressed;
  QZ::Base::Action<bool> OnTwoButtonsPopUpBtnOnePressed;

  static void Reflect(engine::Fields<QZGenericMessagePopUpUI>& fields) {
    fields.Add("messageText", &QZGenericMessagePopUpUI::messageText)
        .Add("buttonText", &QZGenericMessagePopUpUI::buttonText)
        .Add("button2Text", &QZGenericMessagePopUpUI::button2Text)
        .Method("OneButtonPopUpBtnPressed", &QZGenericMessagePopUpUI::OneButtonPopUpBtnPressed)
        .Method("TwoButtosPopUpBtnOnePressed", &QZGenericMessagePopUpUI::TwoButtosPopUpBtnOnePressed);
  }

  bool IsBehaviour() const override { return false; }

  void OneButtonPopUpBtnPressed() { OnOneButtonPopUpBtnPressed.Invoke(); }
  void TwoButtosPopUpBtnOnePressed(bool isButtonOnePressed) {
    OnTwoButtonsPopUpBtnOnePressed.Invoke(isButtonOnePressed);
  }
};

}  // namespace QZ::Base::UI
