#pragma once
#include <string>

#include "engine/core/Component.h"

namespace QZ::Base {

// A sample scene component that runs the framework's whole launch: it asks the root to launch when its
// scene starts and reads the social-app record once everything is up. Its buttons are for trying the
// root by hand.
class QZWeChatExample : public engine::Component {
  ENGINE_TYPE(QZWeChatExample, engine::Component)

 public:
  static void Reflect(engine::Fields<QZWeChatExample>& f) {
    f.Method("OnBtnWeChatPopUpClick", &QZWeChatExample::OnBtnWeChatPopUpClick)
        .Method("OnBtnWeChatAuthLogin", &QZWeChatExample::OnBtnWeChatAuthLogin)
        .Method("OnBtnTest", &QZWeChatExample::OnBtnTest);
  }

  void Start() override;
  void OnDestroy() override;

  void OnBtnWeChatPopUpClick() {}
  void OnBtnWeChatAuthLogin() {}
  // Writes whether a framework module covers the screen to the engine log.
  void OnBtnTest();

  // The social-app id read when the launch completed; empty before.
  const std::string& WeChatAppID() const { return weChatAppID; }
  int LaunchesSeen() const { return launchesSeen; }

 private:
  void HandleOnUtilitiesAndModulesLaunched();
  void HandleOnTestModeToggled(bool isEnabled);

  std::string weChatAppID;
  int launchesSeen = 0;
};

}  // namespace QZ::Base
