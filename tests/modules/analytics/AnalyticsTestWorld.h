#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllDataReceivedEvent.h"
#include "modules/analytics/QZAnalytics.h"
#include "support/LogCapture.h"

namespace analytics_test {

using Settings = std::map<std::string, std::string>;

// One run with the analytics module: a world with dev logging on the given host settings, the
// runtime configuration and deploy settings given as text, and the module loaded as the registry
// would load it.
class AnalyticsTestWorld {
 public:
  explicit AnalyticsTestWorld(std::map<std::string, std::string> settings = {}, const std::string& runtimeData = "{}",
                              const std::string& deploySettings = "{}")
      : host(Config(std::move(settings))) {
    engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(runtimeData),
                                 engine::TextAsset::StaticAssetType());
    engine::Resources::Get().Add("QZRuntimeSettings", std::make_shared<engine::TextAsset>(deploySettings),
                                 engine::TextAsset::StaticAssetType());
    // The build pipeline always names the store platform; a test's partial configuration may not.
    auto& build = QZ::Base::QZBase::Instance()->RuntimeCoreData().buildInformationData;
    if (build.platform.empty()) build.platform = "Google";
  }

  static engine::WorldConfig Config(std::map<std::string, std::string> settings) {
    engine::WorldConfig config;
    config.settings = std::move(settings);
    config.settings["dev-log"] = "true";
    return config;
  }

  QZ::Base::AnalyticsInformationData& Record() {
    return QZ::Base::QZBase::Instance()->RuntimeCoreData().analyticsInformationData;
  }

  QZ::Analytics::QZAnalytics& Load() {
    if (!module) module = std::make_shared<QZ::Analytics::QZAnalytics>();
    module->LoadAndInitializeModule();
    return *module;
  }

  void ArriveBackendData(QZ::Base::QZBaseCountryCode country) {
    QZ::Base::QZBase::Instance()->RuntimeCoreData().gameInformationData.countryCode = country;
    QZ::Base::EventAggregator::QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnAllDataReceivedEvent>()
        .Publish();
  }

  // A sink that went live in China with a configured app name and server.
  QZ::Analytics::SensorsDataManager& LiveSink() {
    Record().sensorsDataEnabled = true;
    Record().sensorsDataAppName = "farm";
    Record().sensorsDataProductionServerURL = "https://sensors.quazo.com/sa?project=farm";
    Load();
    ArriveBackendData(QZ::Base::QZBaseCountryCode::CN);
    return QZ::Analytics::QZAnalytics::Instance().SensorsData();
  }

  engine::HeadlessHost host;
  test::LogCapture log;
  std::shared_ptr<QZ::Analytics::QZAnalytics> module;
};

}  // namespace analytics_test
