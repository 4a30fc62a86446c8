#include "framework/root/QZBase.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"
#include "framework/core/QZBaseActionCleaner.h"
#include "framework/core/QZBaseAppGroupManager.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/root/QZBaseConsoleCommands.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/root/QZModulesDataServices.h"
#include "framework/core/events/OnDataFetchFailureEvent.h"
#include "framework/core/events/OnDataFetchNotAllowedEvent.h"
#include "framework/core/events/OnDataFetchStartedEvent.h"
#include "framework/core/events/OnDataReFetchRequestedEvent.h"
#include "framework/core/events/OnTestModeHiddenEvent.h"
#include "framework/core/events/OnTestModeToggledEvent.h"
#include "framework/core/events/OnUtilitiesAndModulesLaunchedEvent.h"
#include "framework/data/QZBaseDataFetcher.h"
#include "framework/data/QZBaseDataFetcherUrlManager.h"
#include "framework/diagnostics/QZBaseTestMode.h"
#include "framework/diagnostics/QZConsole.h"
#include "framework/logging/QZLogger.h"
#include "framework/language/QZBaseLanguageManager.h"

namespace QZ::Base {

using namespace EventAggregator;

namespace {

// Logging falls back to the diagnostics log's switch when test mode ends; this build has none.
constexpr bool kDiagnosticsEnabled = false;

}  // namespace

// The folders below reach the root through QZBaseRoot; CMake makes every program keep this object.
extern "C" const bool QZBaseRootInstalled = [] {
  QZBaseRoot::Install({
      .runtimeCoreData = []() -> QZBaseRuntimeCoreData& { return QZBase::Instance()->RuntimeCoreData(); },
      .isOnScreen = &QZBase::IsOnScreen,
      .ensure = [] { QZBase::Instance(); },
  });
  return true;
}();

QZBase* QZBase::Instance() {
  // Stored before initialising: the services made during initialisation ask for the root.
  return engine::PersistentSingleton<QZBase>::Instance(baseName, [](QZBase& root) { root.Initialize(); });
}

QZBase* QZBase::ExistingInstance() {
  return engine::PersistentSingleton<QZBase>::Existing();
}

void QZBase::LogMessage(const std::string& message) const { QZLogger::Log(LogTag, message); }

void QZBase::Awake() {
  // Inside a scene build Awake comes only at the build's end, after Instance stored this root.
  using Singleton = engine::PersistentSingleton<QZBase>;
  if (Singleton::Creating() || Singleton::Existing() == this) return;
  // Only Instance makes the root; any other QZBase (a second root, or one placed in a scene) goes.
  engine::Log::Warning("QZBase is made only through QZBase::Instance; the one added to \"" +
                       GetSceneObject()->Name() + "\" removes itself.");
  engine::Object::Destroy(this);
}

void QZBase::OnDestroy() {
  if (moduleProxyManager) moduleProxyManager->Dispose();
  engine::PersistentSingleton<QZBase>::Forget(this);
}

// The order matters: the configuration comes before every service that reads it through Instance
// (test mode, the registry); the console commands exist before test mode can show the console.
void QZBase::Initialize() {
  LogMessage("Initializing!");
  QZBaseConsoleCommands::Initialize();
  ReadRuntimeConfiguration();
  InitializeAppGroup();
  InitializeTestMode();
  CreateProxyManagers();
  CreateModuleRegistry();
  SubscribeToDataFetcher();
  LogMessage("Initialization complete.");
}

bool QZBase::IsOnScreen() {
  QZBase* root = ExistingInstance();
  if (!root || !root->moduleProxyManager) return false;
  QZBaseModuleProxyManager::ProxyPtr proxy;
  return root->moduleProxyManager->GetModuleOnScreen(proxy);
}

void QZBase::ReadRuntimeConfiguration() {
  baseData = std::make_unique<QZBaseData>();
  runtimeCoreData = baseData->GetRuntimeCoreData();
}

void QZBase::InitializeAppGroup() { QZBaseAppGroupManager::Instance().Initialize(); }

void QZBase::InitializeTestMode() {
  TestMode::QZBaseTestMode& testMode = TestMode::QZBaseTestMode::Instance();
  testMode.OnTestModeToggled.Add({this, &QZBase::HandleOnTestModeToggled});
  testMode.OnTestModeHidden.Add({this, &QZBase::HandleOnTestModeHidden});
  // The data service's address follows the tier that test mode holds.
  QZBaseDataFetcherUrlManager::SetTierSource([] { return TestMode::QZBaseTestMode::Instance().TierType(); });
  // Reports the stored state once, so the console and logging are set before anything launches.
  testMode.Initialize();
  // Test mode outlives a destroyed root and reports only at its first initialisation, so a root
  // made again asks for the state itself: every root hears it once. The first root can be made
  // from inside that first initialisation (which reads the configuration through the root); it
  // hears the report when the initialisation ends.
  const bool reportedBefore = engine::World::Current().Service<Instances>().testModeHeard;
  if (!testModeReported && reportedBefore) HandleOnTestModeToggled(testMode.IsEnabled());
}

void QZBase::CreateModuleRegistry() {
  moduleProxyManager = std::make_unique<QZBaseModuleProxyManager>(*runtimeCoreData);
  moduleProxyManager->OnAllModulesInitialized.Add({this, &QZBase::HandleOnAllModulesInitialized});
}

void QZBase::SubscribeToDataFetcher() {
  QZBaseDataFetcher* fetcher = QZBaseDataFetcher::Instance();
  fetcher->OnDataFetchComplete().Add({this, &QZBase::HandleOnDataFetchComplete});
  fetcher->OnDataFetchFailure().Add({this, &QZBase::HandleOnDataFetchFailure});
}

void QZBase::LaunchUtilitiesAndModules() {
  LogMessage("Launching utilities and modules.");
  // The root may be gone by the time the table is read.
  engine::Ref<QZBase> self = this;
  Language::QZBaseLanguageManager::Instance().LoadModuleLanguage(baseName, [self] {
    if (QZBase* root = self.Get()) root->LoadEnabledModules();
  });
}

void QZBase::LoadEnabledModules() {
  LogMessage("Loading enabled modules.");
  moduleProxyManager->LoadAndInitializeEnabledModules();
}

void QZBase::HandleOnAllModulesInitialized() {
  // However often the launch runs, each on-screen change is relayed once.
  if (!relayingOnScreen) {
    relayingOnScreen = true;
    moduleProxyManager->OnModuleOnScreen.Add({this, &QZBase::HandleOnModuleOnScreen});
  }
  TryFetchData();
  // A zero-argument bus event holds a subscriber once, so a later launch adds nothing; the
  // subscription ends with the root.
  BindToLifetime(
      QZBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Connect({this, &QZBase::HandleOnDataReFetchRequested}));
  RaiseOnUtilitiesAndModulesLaunched();
}

void QZBase::TryFetchData() {
  LogMessage("Trying to fetch the data.");
  using State = QZBaseDataFetcher::QZBaseDataFetcherState;
  const State state = QZBaseDataFetcher::Instance()->State();
  if (state == State::Completed || state == State::Fetching || state == State::Retrying) {
    LogMessage("Data is already present or is being fetched now.");
    return;
  }
  FetchData(false);
}

void QZBase::FetchData(bool isForced) {
  if (runtimeCoreData->baseInformationData.killOutgoingTraffic) {
    LogMessage("Outgoing traffic is not allowed. Data fetching will not start.");
    QZBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Publish();
    return;
  }
  LogMessage("Starting the data fetch.");
  QZBaseEventAggregator::GetEvent<OnDataFetchStartedEvent>().Publish();
  QZBaseDataFetcher::Instance()->FetchData(isForced);
}

void QZBase::HandleOnDataReFetchRequested() {
  LogMessage("Refetch data request received.");
  FetchData(true);
}

void QZBase::HandleOnDataFetchComplete(const std::string& reply) {
  dataFetcherJSON = reply;
  LogMessage("Fetching the data complete.\n" + dataFetcherJSON);
  QZModulesDataServices::ParseAndSendToModules(dataFetcherJSON);
}

void QZBase::HandleOnDataFetchFailure() {
  LogMessage("Announcing the data fetch failure.");
  QZBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Publish();
}

void QZBase::RaiseOnUtilitiesAndModulesLaunched() {
  LogMessage("Utilities and modules launched.");
  QZBaseEventAggregator::GetEvent<OnUtilitiesAndModulesLaunchedEvent>().Publish();
  QZBaseActionCleaner::CleanAction(OnUtilitiesAndModulesLaunched);
  OnUtilitiesAndModulesLaunched.Invoke();
}

void QZBase::HandleOnModuleOnScreen(const std::string& key, bool isOnScreen) {
  LogMessage("Module with a key " + key + " is " + (isOnScreen ? "" : " not ") + " on the screen.");
  QZBaseActionCleaner::CleanAction(OnIsOnScreen);
  OnIsOnScreen.Invoke(key, isOnScreen);
}

void QZBase::HandleOnTestModeToggled(bool isEnabled) {
  testModeReported = true;
  engine::World::Current().Service<Instances>().testModeHeard = true;
  if (isEnabled) {
    QZConsole::Toggle(true);
    LogMessage("Test mode is enabled.");
    QZLogger::Enabled(true);
  } else {
    LogMessage("Disabling test mode.");
    QZConsole::Toggle(false);
    QZLogger::Enabled(kDiagnosticsEnabled);
  }
  const bool enabled = TestMode::QZBaseTestMode::Instance().IsEnabled();
  QZBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Publish(enabled);
}

void QZBase::HandleOnTestModeHidden() {
  LogMessage("Hiding test mode.");
  QZLogger::Enabled(kDiagnosticsEnabled);
  QZConsole::Toggle(false);
  QZBaseEventAggregator::GetEvent<OnTestModeHiddenEvent>().Publish();
}

void QZBase::CreateProxyManagers() {
  gameSettingsProxyManager = std::make_unique<GameSettings::QZGameSettingsProxyManager>();
  promotionProxyManager = std::make_unique<Promotion::QZPromotionProxyManager>();
}

}  // namespace QZ::Base
