#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/Callback.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "modules/analytics/QZAnalyticsPrivacyController.h"
#include "modules/analytics/QZAnalyticsSessionTracker.h"
#include "modules/analytics/SensorsDataManager.h"
#include "modules/analytics/services/AppsFlyerManager.h"
#include "modules/analytics/services/LocalyticsManager.h"
#include "modules/analytics/services/MixpanelManager.h"

namespace QZ::Analytics {

// The analytics module ("QZAnalytics"): the one entry point through which the game and the other
// modules report usage. Callers take a service's manager from Instance() and call it. Only the
// SensorsData sink sends anything, and only in China; the other services answer the privacy
// opt-out. Main thread only.
class QZAnalytics : public Base::IQZBaseModuleProxy, public std::enable_shared_from_this<QZAnalytics> {
 public:
  inline static const std::string ModuleKey = "QZAnalytics";
  inline static const std::string CLASS_NAME = "QZAnalytics";
  inline static const std::string SessionTrackerObjectName = "QZAnalyticsSessionTracker";

  QZAnalytics();
  ~QZAnalytics() override;
  QZAnalytics(const QZAnalytics&) = delete;
  QZAnalytics& operator=(const QZAnalytics&) = delete;

  // The module of the current world: a stand-in made on first use until the registry's instance
  // loads. The stand-in's sink never goes live, so what it is told is dropped.
  static QZAnalytics& Instance();

  SensorsDataManager& SensorsData() { return *sensorsData; }
  LocalyticsManager& Localytics() { return *localytics; }
  AppsFlyerManager& AppsFlyer() { return *appsFlyer; }
  MixpanelManager& Mixpanel() { return *mixpanel; }
  // None before the first load.
  QZAnalyticsPrivacyController* PrivacyController() const { return privacyController.get(); }
  // None unless analytics was allowed at the first load, on Android or the editor.
  QZAnalyticsSessionTracker* SessionTracker() const { return sessionTracker.Get(); }

  // The first call sets the module up; every call loads the privacy controller and reports the
  // module ready.
  void LoadAndInitializeModule() override;
  std::string GetModuleKey() override { return ModuleKey; }
  bool IsModuleOnScreen() override;
  bool IsModuleInTheBackground() override { return false; }
  bool TryMoveModuleToScreen() override { return false; }
  bool TryMoveModuleToBackground() override;

 private:
  void SetupStandaloneManagers();
  void SetupSessionTracker();
  void HandleOnAllDataReceived();
  void HandleOnSessionInterrupted(int seconds);

  std::unique_ptr<SensorsDataManager> sensorsData;
  std::unique_ptr<LocalyticsManager> localytics;
  std::shared_ptr<AppsFlyerManager> appsFlyer;
  std::shared_ptr<MixpanelManager> mixpanel;
  std::unique_ptr<QZAnalyticsPrivacyController> privacyController;
  engine::Ref<QZAnalyticsSessionTracker> sessionTracker;
  Base::Callback<> allDataReceivedHandler;
  bool initialized = false;
};

}  // namespace QZ::Analytics
