#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "framework/ui/popups/QZGenericMessagePopUpUI.h"

namespace QZ::Base::UI {

// The older one- or two-button message box, on the root of its templates. One box at a time: a
// request while one shows keeps its texts and adds its callback to that box. The box is closed before
// the callbacks run. A button press answers the callbacks of its kind; closing without an answer (the
// back key, Close, or the press of a one-button box) calls the one-button callbacks and answers the
// two-button ones with false.
class QZGenericMessagePopUp : public engine::Component {
  ENGINE_TYPE(QZGenericMessagePopUp, engine::Component)

 public:
  static constexpr const char* oneButtonPopUpResourcePath = "QZGenericOneButtonMessagePopUp";
  static constexpr const char* oneButtonFixedSizePopUpResourcePath = "QZGenericOneButtonMessagePopUpFixedSize";
  static constexpr const char* twoButtonsPopUpResourcePath = "QZGenericTwoButtonsMessagePopUp";
  static constexpr const char* twoButtonsFixedSizePopUpResourcePath = "QZGenericTwoButtonsMessagePopUpFixedSize";

  engine::Ref<QZGenericMessagePopUpUI> genericMessagePopUpUI;
  bool isActiveAndVisible = false;

  QZ::Base::Action<> OnOneButtonMessagePopUpClose;
  QZ::Base::Action<bool> OnTwoButtonMessagePopUpClose;

  static void Reflect(engine::Fields<QZGenericMessagePopUp>& fields) {
    fields.Add("genericMessagePopUpUI", &QZGenericMessagePopUp::genericMessagePopUpUI);
  }

  static void Show(const std::string& messageText, const std::string& buttonText,
                   QZ::Base::Callback<> outcomeCallback = {});
  static void ShowFixedSize(const std::string& messageText, const std::string& buttonText,
                            QZ::Base::Callback<> outcomeCallback = {});
  static void ShowTwoButton(const std::string& messageText, const std::string& button1Text,
                            const std::string& button2Text, QZ::Base::Callback<bool> outcomeCallback = {});
  static void ShowTwoButtonFixedSize(const std::string& messageText, const std::string& button1Text,
                                     const std::string& button2Text, QZ::Base::Callback<bool> outcomeCallback = {});
  // Closes the shown box without an answer; nothing when none shows.
  static void Close();
  static bool IsActiveAndVisible();
  // The shown box, or none.
  static QZGenericMessagePopUp* instance();

  void Update() override;

 private:
  struct Instance : engine::WorldService {
    engine::Ref<QZGenericMessagePopUp> instance;
  };
  // The shown box, or a new one from `path` with the texts; none when the template is unusable.
  static QZGenericMessagePopUp* Open(const char* path, const std::string& messageText, const std::string& buttonText,
                                     const std::string& button2Text);
  static void ShowOneButton(const char* path, const std::string& messageText, const std::string& buttonText,
                            QZ::Base::Callback<> outcomeCallback);
  static void ShowTwoButtons(const char* path, const std::string& messageText, const std::string& button1Text,
                             const std::string& button2Text, QZ::Base::Callback<bool> outcomeCallback);
  QZGenericMessagePopUpUI* UI() const;
  void OnOneButtonPressed();
  void OnTwoButtonsPressed(bool isButtonOnePressed);
  void CloseBox(std::optional<bool> result);
};

}  // namespace QZ::Base::UI
