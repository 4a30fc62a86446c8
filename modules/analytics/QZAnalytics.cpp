/*
 * Owns one world's service managers and brings them up in a fixed order. The first load creates
 * the privacy controller, initializes the enabled services, hands the controller its opt-out list
 * and only then decides on session tracking, because that decision reads the controller's answer.
 * The SensorsData sink starts later, with the all-data event, since it depends on the country
 * code. The handlers hold weak pointers, so a callback that outlives the module does nothing.
 */
#include "modules/analytics/QZAnalytics.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllDataReceivedEvent.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "modules/analytics/QZAnalyticsEventConsts.h"
#include "modules/analytics/QZAnalyticsHelper.h"
#include "modules/analytics/QZAnalyticsLogger.h"

namespace QZ::Analytics {
namespace {

using Base::EventAggregator::QZBaseEventAggregator;

// The module of each run lives with its world.
struct Instances : engine::WorldService {
  std::shared_ptr<QZAnalytics> instance;
};

}  // namespace

// AppsFlyer and Mixpanel are shared because the privacy controller's opt-out list holds them too;
// the other two belong to this module alone.
QZAnalytics::QZAnalytics()
    : sensorsData(std::make_unique<SensorsDataManager>()),
      localytics(std::make_unique<LocalyticsManager>()),
      appsFlyer(std::make_shared<AppsFlyerManager>()),
      mixpanel(std::make_shared<MixpanelManager>()) {}

QZAnalytics::~QZAnalytics() {
  // A module that was never loaded has no handler to remove, and without a current world the
  // unsubscription is skipped.
  if (!allDataReceivedHandler || !engine::World::TryCurrent()) return;
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllDataReceivedEvent>().Unsubscribe(allDataReceivedHandler);
}

QZAnalytics& QZAnalytics::Instance() {
  // The slot belongs to the world, so a new world starts with an empty one and gets its own
  // module.
  Instances& instances = engine::World::Current().Service<Instances>();
  if (!instances.instance) instances.instance = std::make_shared<QZAnalytics>();
  return *instances.instance;
}

void QZAnalytics::LoadAndInitializeModule() {
  if (!initialized) {
    initialized = true;
    engine::World::Current().Service<Instances>().instance = shared_from_this();
    Base::Language::QZBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, nullptr);
    QZAnalyticsLogger::Log(CLASS_NAME,
                           "Version: " + Base::QZBase::Instance()->RuntimeCoreData().analyticsInformationData.version);
    privacyController = std::make_unique<QZAnalyticsPrivacyController>();
    SetupStandaloneManagers();
    SetupSessionTracker();
    std::weak_ptr<QZAnalytics> self = weak_from_this();
    // Stored in a member because the destructor must hand the same callback to Unsubscribe().
    allDataReceivedHandler = [self] {
      if (auto module = self.lock()) module->HandleOnAllDataReceived();
    };
    QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllDataReceivedEvent>().Subscribe(allDataReceivedHandler);
  }
  privacyController->Load();
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleInitializedEvent>().Publish(ModuleKey);
}

void QZAnalytics::SetupStandaloneManagers() {
  const Base::AnalyticsInformationData& record = Base::QZBase::Instance()->RuntimeCoreData().analyticsInformationData;
  std::vector<std::shared_ptr<IOptOutable>> optOutable;
  if (record.localyticsEnabled) localytics->Initialize();
  if (record.appsFlyerEnabled) {
    appsFlyer->Initialize();
    // A service already opted out stays off the list; if no service is left on it,
    // IsAnalyticsEnabled() answers false and no session tracker is made.
    if (!appsFlyer->IsOptedOut()) optOutable.push_back(appsFlyer);
  }
  if (record.mixpanelEnable) {
    mixpanel->Initialize();
    if (!mixpanel->IsOptedOut()) optOutable.push_back(mixpanel);
  }
  privacyController->Initialize(std::move(optOutable));
}

void QZAnalytics::SetupSessionTracker() {
  if (!privacyController->IsAnalyticsEnabled()) return;
  if (engine::Application::platform() != engine::RuntimePlatform::Android && !QZAnalyticsHelper::IsEditor()) return;
  engine::SceneObject* object = engine::SceneObject::Create(SessionTrackerObjectName);
  sessionTracker = object->AddComponent<QZAnalyticsSessionTracker>();
  std::weak_ptr<QZAnalytics> self = weak_from_this();
  sessionTracker->OnSessionInterrupted.Add(Base::Callback<int>(object, [self](int seconds) {
    if (auto module = self.lock()) module->HandleOnSessionInterrupted(seconds);
  }));
}

void QZAnalytics::HandleOnSessionInterrupted(int seconds) {
  sensorsData->LogEvent(QZAnalyticsEventConsts::SessionEndEventName,
                        QZAnalyticsParameters{{QZAnalyticsEventConsts::SessionEndParameterName, seconds}});
}

void QZAnalytics::HandleOnAllDataReceived() {
  const Base::QZBaseRuntimeCoreData& configuration = Base::QZBase::Instance()->RuntimeCoreData();
  // Outside China this whole block is skipped: the sink is not initialized, and the controller is
  // told in every kind of run.
  if (configuration.gameInformationData.countryCode == Base::QZBaseCountryCode::CN) {
    if (configuration.analyticsInformationData.sensorsDataEnabled) sensorsData->Initialize();
    // In China the privacy service is offered only to testers.
    if (!QZAnalyticsHelper::IsTestModeOn() && !QZAnalyticsHelper::IsEditor()) return;
  }
  privacyController->DoOnBackendDataReceived();
}

// Without a controller, as before the first load, the answer is false.
bool QZAnalytics::IsModuleOnScreen() { return privacyController && privacyController->IsOnScreen(); }

bool QZAnalytics::TryMoveModuleToBackground() { return privacyController && privacyController->Hide(); }

}  // namespace QZ::Analytics
