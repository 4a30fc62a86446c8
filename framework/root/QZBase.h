#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/core/QZBaseModuleProxyManager.h"
#include "framework/core/QZGameSettingsProxyManager.h"
#include "framework/core/QZPromotionProxyManager.h"
#include "framework/core/config/QZBaseData.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"

namespace QZ::Base {

// The framework's root service: one component on the persistent object "QZBase", made on first
// access. It reads the runtime configuration before anything else can ask for it and keeps it, the
// proxy managers and the module registry for the whole run; it sets up test mode, launches the
// framework's modules when asked and tells its listeners when they are all ready.
class QZBase : public engine::Component {
  ENGINE_TYPE(QZBase, engine::Component)

 public:
  inline static const std::string baseName = "QZBase";
  inline static const std::string LogTag = "<color=orange>QZBase</color>";

  // The root, made and initialised on the first call of a run (and again after it was destroyed).
  // A call made while the root initialises gets the root under construction.
  static QZBase* Instance();
  // The root when there is one; never makes one.
  static QZBase* ExistingInstance();

  // The configuration of the whole run: every caller gets the same object.
  QZBaseRuntimeCoreData& RuntimeCoreData() { return *runtimeCoreData; }

  // A framework module covers the screen. False, and nothing made, when there is no root.
  static bool IsOnScreen();

  // Loads the framework's text table and then every enabled module; when all are ready, fetches the
  // back-end data and raises OnUtilitiesAndModulesLaunched. Every launch ends in its own notification.
  void LaunchUtilitiesAndModules();

  QZBaseModuleProxyManager* ModuleProxyManager() const { return moduleProxyManager.get(); }
  // The last reply of the back-end data fetch; empty until one arrives.
  const std::string& DataFetcherJSON() const { return dataFetcherJSON; }

  // Raised when all enabled modules are initialised; callbacks whose receiver is gone are dropped.
  Action<> OnUtilitiesAndModulesLaunched;
  // Relays each on-screen change the registry reports: the module key and whether it is on screen.
  Action<std::string, bool> OnIsOnScreen;

  void LogMessage(const std::string& message) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Instances : engine::WorldService {
    // Some root of this run has heard test mode's state: test mode has reported and will not again.
    bool testModeHeard = false;
  };

  void Initialize();
  void ReadRuntimeConfiguration();
  void InitializeAppGroup();
  void InitializeTestMode();
  void CreateProxyManagers();
  void CreateModuleRegistry();

  void SubscribeToDataFetcher();
  void LoadEnabledModules();
  void HandleOnAllModulesInitialized();
  void TryFetchData();
  void FetchData(bool isForced);
  void HandleOnDataReFetchRequested();
  void HandleOnDataFetchComplete(const std::string& reply);
  void HandleOnDataFetchFailure();
  void RaiseOnUtilitiesAndModulesLaunched();
  void HandleOnModuleOnScreen(const std::string& key, bool isOnScreen);
  void HandleOnTestModeToggled(bool isEnabled);
  void HandleOnTestModeHidden();

  std::unique_ptr<QZBaseData> baseData;
  std::shared_ptr<QZBaseRuntimeCoreData> runtimeCoreData = std::make_shared<QZBaseRuntimeCoreData>();
  std::unique_ptr<GameSettings::QZGameSettingsProxyManager> gameSettingsProxyManager;
  std::unique_ptr<Promotion::QZPromotionProxyManager> promotionProxyManager;
  std::unique_ptr<QZBaseModuleProxyManager> moduleProxyManager;
  std::string dataFetcherJSON;
  bool relayingOnScreen = false;
  // This root has heard test mode's state.
  bool testModeReported = false;
};

}  // namespace QZ::Base
