/*
 * Subscribes to the root's launch event and the test-mode toggle, starts the launch, and copies
 * the social-app id out of the runtime data when the launch event arrives. Destruction takes both
 * subscriptions back.
 */
#include "framework/root/QZWeChatExample.h"

#include "engine/core/Log.h"
#include "framework/root/QZBase.h"
#include "framework/diagnostics/QZBaseTestMode.h"

namespace QZ::Base {

void QZWeChatExample::Start() {
  QZBase* root = QZBase::Instance();
  // Subscribed before the launch call below, so a launch that finishes inside that call is still
  // heard.
  root->OnUtilitiesAndModulesLaunched.Add({this, &QZWeChatExample::HandleOnUtilitiesAndModulesLaunched});
  TestMode::QZBaseTestMode::Instance().OnTestModeToggled.Add({this, &QZWeChatExample::HandleOnTestModeToggled});
  root->LaunchUtilitiesAndModules();
}

void QZWeChatExample::OnDestroy() {
  // Both owners are looked up as existing instances and may be null here, when there is nothing
  // left to unsubscribe from.
  if (QZBase* root = QZBase::ExistingInstance()) {
    root->OnUtilitiesAndModulesLaunched.Remove({this, &QZWeChatExample::HandleOnUtilitiesAndModulesLaunched});
  }
  if (TestMode::QZBaseTestMode* testMode = TestMode::QZBaseTestMode::ExistingInstance()) {
    testMode->OnTestModeToggled.Remove({this, &QZWeChatExample::HandleOnTestModeToggled});
  }
}

void QZWeChatExample::OnBtnTest() {
  engine::Log::Info(std::string("QZBase IsOnScreen = ") + (QZBase::IsOnScreen() ? "True" : "False"));
}

void QZWeChatExample::HandleOnUtilitiesAndModulesLaunched() {
  ++launchesSeen;
  weChatAppID = QZBase::Instance()->RuntimeCoreData().weChatInformationData.weChatAppID;
}

void QZWeChatExample::HandleOnTestModeToggled(bool /*isEnabled*/) {}

}  // namespace QZ::Base
