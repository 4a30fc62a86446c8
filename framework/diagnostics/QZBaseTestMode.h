#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/core/IQZBaseInitializable.h"
#include "framework/diagnostics/QZBaseTestModeControls.h"
#include "framework/diagnostics/QZBaseTestModeDataManager.h"
#include "framework/diagnostics/QZBaseTestModeTierType.h"

namespace QZ::Base::TestMode {

// Test mode: lets the maker's testers point the framework at a server tier and shows their panel while
// it is on. It is on when the stored record says so; only the configuration's forceTestModeOn switches
// it on, and the panel's toggle switches it off. One component on the persistent object
// "QZBaseTestMode", made on first access.
//
// The permission check asks a test host on the local network (port 5006 unless the host names one)
// for a phrase. The host and the phrase are host settings ("test-mode-host", "test-mode-phrase"),
// never part of the build; with no phrase set, permission is never granted.
class QZBaseTestMode : public engine::Component, public IQZBaseInitializable {
  ENGINE_TYPE(QZBaseTestMode, engine::Component)

 public:
  enum class PermissionStatus { Pending = 0, Allowed = 1, Disallowed = 2 };

  inline static const std::string baseName = "QZBaseTestMode";
  inline static const std::string LogTag = "<color=yellow>QZBaseTestMode</color>";
  inline static const std::string ControlsResourcePath = "QZBaseTestModeControls";
  inline static const std::string TestModeHostSetting = "test-mode-host";
  inline static const std::string TestModePhraseSetting = "test-mode-phrase";
  static constexpr int PermissionRequestPort = 5006;
  static constexpr double PermissionRequestTimeOut = 6.0;

  static QZBaseTestMode& Instance();
  static QZBaseTestMode* ExistingInstance();

  // Loads the record, sets up the panel and reports the current state once through OnTestModeToggled.
  // Later calls do nothing.
  void Initialize() override;

  bool IsEnabled() const;
  bool IsAllowed() const { return permissionStatus == PermissionStatus::Allowed; }
  PermissionStatus GetPermissionStatus() const { return permissionStatus; }
  // The stored tier; always Production while test mode is off at start.
  QZBaseTestModeTierType TierType() const;
  // The panel, once initialised; none when its template is missing.
  Services::QZBaseTestModeControls* Controls() const { return controls.Get(); }

  // Called with the stored flag whenever it is reported.
  Action<bool> OnTestModeToggled;
  // Called when the tester closes the panel.
  Action<> OnTestModeHidden;

  // Asks the test host whether test mode is allowed and answers once, within about six seconds.
  engine::Routine PermissionRequestRoutine(std::function<void(bool)> OnRequestComplete);
  void HandleOnPermissionRequestComplete(bool isTestModeAllowed);
  void Quit();

  // The tier's name as the tester sees it.
  static std::string TierName(QZBaseTestModeTierType tier);
  // The quit notice's faces.
  static const std::vector<std::string>& Faces();
  static std::string QuitNoticeText(QZBaseTestModeTierType tier, const std::string& face);
  static std::string PermissionRequestUrl(const std::string& host, int64_t localTicks);

  void OnDestroy() override;

 private:
  void LoadControls();
  void ShowControls();
  bool StoredFlag() const;
  void HandleOnClickTestModeToggle();
  void HandleOnClickTestModeCloseButton();
  void HandleOnTierSelected(QZBaseTestModeTierType tier);
  static void LogMessage(const std::string& message);

  PermissionStatus permissionStatus = PermissionStatus::Pending;
  std::unique_ptr<Services::QZBaseTestModeDataManager> dataManager;
  engine::Ref<Services::QZBaseTestModeControls> controls;
  bool initialized = false;
};

}  // namespace QZ::Base::TestMode
