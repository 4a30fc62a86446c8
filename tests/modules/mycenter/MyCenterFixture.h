#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Screen.h"
#include "engine/serial/DateTime.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllServicesCanEnable.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnServicesCanLoad.h"
#include "framework/core/events/OnServicesCanUnload.h"
#include "framework/core/events/OnWebViewClosed.h"
#include "framework/core/events/OnWebViewMessageReceived.h"
#include "framework/core/events/OnWebViewShown.h"
#include "framework/core/events/OnWebViewURLOpenedExternally.h"
#include "framework/root/QZBase.h"
#include "modules/ModuleTypes.h"
#include "modules/analytics/QZAnalytics.h"
#include "modules/mycenter/QZMyCenter.h"
#include "support/LogCapture.h"

namespace mycentertest {

using namespace QZ::Base::EventAggregator;

struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
    QZ::RegisterModuleTypes();
  }
};

// The configuration of a run without outgoing traffic, with the centre and analytics on and the
// analytics sink set up to go live, so the centre's usage events show in the log.
inline const char* kRuntimeData = R"({
  "buildInformationData": {"platform": "Google", "bundleIdentifier": "com.quazo.farm",
    "supportedLanguages": ["English", "ChineseSimplified"]},
  "baseInformationData": {"version": "1.0.0", "killOutgoingTraffic": true},
  "myCenterInformationData": {"enabled": true, "version": "1.0.0"},
  "gameSettingsInformationData": {"enabled": true, "version": "1.0.0"},
  "analyticsInformationData": {"enabled": true, "version": "1.0.0", "sensorsDataEnabled": true,
    "sensorsDataAppName": "farm", "sensorsDataProductionServerURL": "https://sensors.quazo.com/sa?project=farm"}
})";

// Addresses that carry a parent's token: none of it may reach the log.
inline const char* kSecret = "s3cr3t-T0KEN";

// Everything the centre tells its services and the registry, in order.
class Notices {
 public:
  Notices() {
    Add<OnServicesCanLoad>("OnServicesCanLoad");
    Add<OnServicesCanUnload>("OnServicesCanUnload");
    Add<OnAllServicesCanEnable>("OnAllServicesCanEnable");
    Add<OnAllServicesDisabled>("OnAllServicesDisabled");
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        [this](const std::string& key) { seen.push_back("OnModuleInitializedEvent " + key); });
    QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe([this](const std::string& key, bool on) {
      seen.push_back("OnModuleOnScreenEvent " + key + (on ? " on" : " off"));
    });
    QZBaseEventAggregator::GetEvent<OnWebViewShown>().Subscribe(
        [this](const std::string& url) { seen.push_back("OnWebViewShown " + url); });
    QZBaseEventAggregator::GetEvent<OnWebViewClosed>().Subscribe(
        [this](const std::string& url) { seen.push_back("OnWebViewClosed " + url); });
    QZBaseEventAggregator::GetEvent<OnWebViewURLOpenedExternally>().Subscribe(
        [this](const std::string& url) { seen.push_back("OnWebViewURLOpenedExternally " + url); });
    QZBaseEventAggregator::GetEvent<OnWebViewMessageReceived>().Subscribe(
        [this](const std::string&, const std::string& path, const std::map<std::string, std::string>& args) {
          std::string line = "OnWebViewMessageReceived " + path;
          for (const auto& [name, value] : args) line += " " + name + "=" + value;
          seen.push_back(line);
        });
  }

  // The notices since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(seen);
    return taken;
  }

 private:
  template <class E>
  void Add(const std::string& name) {
    QZBaseEventAggregator::GetEvent<E>().Subscribe([this, name] { seen.push_back(name); });
  }

  std::vector<std::string> seen;
};

// A world with an event system, a finger through the UI driver, the calendar in mid-2026 and the
// framework's log written; the world settings are the test's own.
class MyCenterFixture : public ::testing::Test, private Registered {
 protected:
  explicit MyCenterFixture(std::map<std::string, std::string> settings = {})
      : host(Config(std::move(settings))), ui(host) {
    engine::DateTime::SetClock([] { return engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc); });
    engine::Screen::SetSize(1920, 1080);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(kRuntimeData),
                                 engine::TextAsset::StaticAssetType());
    host.StepFrames(1);
  }

  static engine::WorldConfig Config(std::map<std::string, std::string> settings) {
    engine::WorldConfig config;
    config.settings = std::move(settings);
    config.settings["dev-log"] = "true";
    return config;
  }

  // The centre loaded as the registry loads it, and the analytics sink live.
  QZ::MyCenter::QZMyCenter& LoadCenter() {
    if (!center) center = std::make_shared<QZ::MyCenter::QZMyCenter>();
    center->LoadAndInitializeModule();
    GoLive();
    return *center;
  }

  static void GoLive() { QZ::Analytics::QZAnalytics::Instance().SensorsData().Initialize(); }

  // Lets an open parental lock finish scaling in, then types the digits on its keypad.
  bool TypeIntoLock(const std::string& digits) {
    host.StepSeconds(0.6);
    const std::string keypad = "QZParentsLock(Clone)/UI/Landscape/Panel/Keypad/Key";
    for (char digit : digits) {
      if (!ui.Click(keypad + digit)) return false;
    }
    return true;
  }

  // A button of a service, as a service builds it.
  static engine::Button* NewButton(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->UseTransform<engine::RectTransform>();
    return object->AddComponent<engine::Button>();
  }
  static engine::RectTransform* NewContent(const std::string& name) {
    return engine::SceneObject::Create(name)->UseTransform<engine::RectTransform>();
  }

  // The names of a container's children in their sibling order.
  static std::vector<std::string> ChildNames(engine::SceneObject* container) {
    std::vector<std::string> names;
    for (size_t i = 0; i < container->ChildCount(); ++i) names.push_back(container->ChildAt(i)->Name());
    return names;
  }

  // No line of the whole log carries the secret.
  void ExpectNoSecretLogged() const {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
  }

  test::LogCapture log;
  engine::HeadlessHost host;
  engine::UiDriver ui;
  Notices notices;
  std::shared_ptr<QZ::MyCenter::QZMyCenter> center;
};

}  // namespace mycentertest
