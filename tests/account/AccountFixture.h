/*
 * Builds a headless world around a loopback account server and gives the account tests blocking
 * helpers for calls that answer through callbacks. Construction starts the server, builds the
 * world's settings from its address, adds the runtime data and steps one frame; a test then calls
 * Load before it uses Manager or the request helpers. Each helper starts a request and steps
 * frames until the answer arrives or kMaxSeconds runs out. The log capture and the server's own
 * records let a test check afterwards what was written and sent.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountTypes.h"
#include "account/core/QZAccount.h"
#include "account/core/QZAccountProxy.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CredentialsService.h"
#include "engine/platform/HeadlessJavaClasses.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Screen.h"
#include "engine/serial/DateTime.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "modules/ModuleTypes.h"
#include "modules/analytics/QZAnalytics.h"
#include "support/AccountServer.h"
#include "support/LogCapture.h"

namespace accounttest {

using namespace QZ::Account;
using QZ::Account::API::QZAccountAPICallType;
using QZ::Account::API::QZAccountAPIValidationCodeType;
using QZ::Base::EventAggregator::QZBaseEventAggregator;

// Used as a base class of the fixture, because bases are constructed before members: the types are
// registered by the time the host member is built.
struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
    QZ::RegisterModuleTypes();
    QZ::RegisterAccountTypes();
  }
};

// A run without the framework's own traffic, with the account module on and the analytics sink set up
// to go live in China, so the account's usage events reach the bridge.
inline const char* kRuntimeData = R"({
  "buildInformationData": {"platform": "Google", "bundleIdentifier": "com.quazo.farm",
    "supportedLanguages": ["English", "ChineseSimplified"]},
  "baseInformationData": {"version": "1.0.0", "killOutgoingTraffic": true},
  "myCenterInformationData": {"enabled": true, "version": "1.0.0"},
  "accountInformationData": {"enabled": true, "version": "1.0.0"},
  "analyticsInformationData": {"enabled": true, "version": "1.0.0", "sensorsDataEnabled": true,
    "sensorsDataAppName": "farm", "sensorsDataProductionServerURL": "https://sensors.quazo.com/sa?project=farm"}
})";

inline constexpr const char* kNumber = "+8613800000000";
inline constexpr const char* kEmail = "parent@example.com";
inline constexpr double kMaxSeconds = 20.0;

// A world with development logging whose account service is the loopback AccountServer (unless the
// test names another address), the account module loaded through its proxy.
class AccountFixture : public ::testing::Test, private Registered {
 protected:
  // `liveFetch`: the framework fetches its data from the account server's "/" as a real run does.
  explicit AccountFixture(std::map<std::string, std::string> settings = {},
                          engine::LoopbackHttpServer::Scheme scheme = engine::LoopbackHttpServer::Scheme::Http,
                          bool liveFetch = false)
      : server(scheme), host(Config(std::move(settings), server, liveFetch)), ui(host) {
    // A fixed clock at noon UTC keeps anything dated by the engine the same from run to run.
    engine::DateTime::SetClock([] { return engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc); });
    engine::Screen::SetSize(1920, 1080);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    std::string runtimeData = kRuntimeData;
    // The 27 is the length of the searched text, quotes and space included. Changing the spacing
    // in kRuntimeData makes find return npos, and replace then throws out_of_range.
    if (liveFetch) runtimeData.replace(runtimeData.find("\"killOutgoingTraffic\": true"), 27, "\"killOutgoingTraffic\": false");
    engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(runtimeData),
                                 engine::TextAsset::StaticAssetType());
    // The runtime data is added before this step, so the first frame already finds it.
    host.StepFrames(1);
  }
  // The server stops here, while the host and the other members still exist; they are destroyed
  // only after this body.
  ~AccountFixture() override { server.Stop(); }

  static engine::WorldConfig Config(std::map<std::string, std::string> settings, const test::AccountServer& server,
                                    bool liveFetch) {
    engine::WorldConfig config;
    config.settings = std::move(settings);
    // This overrides a value the test passed for the same key, whereas the account address below
    // is filled in only when the test passed none.
    config.settings["dev-log"] = "true";
    if (liveFetch) config.settings["data-url"] = server.Url("/");
    // What counts is whether the key is present, not what it holds, so a test can keep the
    // loopback address out by passing any value of its own.
    if (!config.settings.count("account-url")) config.settings["account-url"] = server.Base();
    return config;
  }

  // The module loaded as the registry loads it; its root initialised.
  QZAccount& Load() {
    // A second Load reuses the proxy and only asks it to load again.
    if (!proxy) proxy = std::make_unique<QZAccountProxy>();
    proxy->LoadAndInitializeModule();
    EXPECT_TRUE(host.StepUntil([] { return QZAccount::IsInitialized(); }, kMaxSeconds));
    return *QZAccount::Instance();
  }
  QZAccountManager& Manager() { return QZAccount::Instance()->AccountManager(); }

  // The analytics sink live in China.
  static void GoLive() {
    QZ::Base::QZBaseRoot::RuntimeCoreData().gameInformationData.countryCode = QZ::Base::QZBaseCountryCode::CN;
    QZ::Analytics::QZAnalytics::Instance().SensorsData().Initialize();
    // Starting up the sink may leave calls behind; clearing them makes SinkCalls report only what
    // follows.
    engine::HeadlessJavaClasses::ClearStandInCalls();
  }
  // The account events that reached the sink's bridge: the method and its text arguments.
  static std::vector<std::string> SinkCalls() {
    std::vector<std::string> calls;
    for (const auto& call : engine::HeadlessJavaClasses::StandInCalls()) {
      if (call.className != engine::HeadlessJavaClasses::kSensorsDataClass) continue;
      std::string text = call.method + "(";
      for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) text += ", ";
        // An argument that is not text keeps its place but prints as nothing: a method m with "x",
        // 3 and "y" becomes "m(x, , y)".
        if (const auto* s = std::get_if<std::string>(&call.args[i])) text += *s;
      }
      calls.push_back(text + ")");
    }
    return calls;
  }

  // Runs one manager request and waits for its callback's code.
  int Await(const std::function<void(QZAccountManager::RequestCallback)>& request) {
    std::optional<int> code;
    request([&code](int result) { code = result; });
    EXPECT_TRUE(host.StepUntil([&] { return code.has_value(); }, kMaxSeconds));
    // The -100 stands for a callback that did not come in time, and so differs from the -1 that a
    // failed connection reports.
    return code.value_or(-100);
  }
  int SendCode(const std::string& key, QZAccountAPIValidationCodeType type) {
    return Await([&](auto done) { Manager().SendValidationCode(key, type, done); });
  }
  // A mobile sign-up through code, check and register; the register's code.
  int SignUp(const std::string& number = kNumber) {
    EXPECT_EQ(SendCode(number, QZAccountAPIValidationCodeType::Register), 0);
    // 1041 is the wanted answer here: the number is not known yet, so it can be registered.
    EXPECT_EQ(Await([&](auto done) { Manager().ValidateRegisterInputMobileNumber(number, done); }), 1041);
    return Await([&](auto done) {
      Manager().RegisterNewAccountWithMobileNumber(number, server.CodeFor(number), done);
    });
  }
  int LogIn(const std::string& number = kNumber) {
    EXPECT_EQ(SendCode(number, QZAccountAPIValidationCodeType::Login), 0);
    return Await([&](auto done) { Manager().LoginWithMobilePhone(number, server.CodeFor(number), done); });
  }
  int Refresh() {
    std::optional<int> code;
    QZAccountManager& manager = Manager();
    // The handler added below stays on the manager's event after this function returns. The token
    // dies with the function, so a later refresh finds the weak pointer expired and does not write
    // to the local that is gone.
    auto token = std::make_shared<int>(0);
    manager.OnAccountDataRefreshCompleted.Add([&code, weak = std::weak_ptr<int>(token)](int result) {
      if (!weak.expired()) code = result;
    });
    // Started only after the handler is in place, so the result cannot be missed.
    manager.RefreshAccountData();
    EXPECT_TRUE(host.StepUntil([&] { return code.has_value(); }, kMaxSeconds));
    return code.value_or(-100);
  }

  static std::string StoredRecord() { return engine::StoredSettings::GetString(QZAccountUserData::AccountDataKey); }
  // The token is looked up in the credentials store, apart from the record in the stored settings;
  // it is nullopt when there is none.
  static std::optional<std::string> StoredToken() {
    return engine::Credentials::Get(QZAccountUserData::TokenCredentialKey);
  }

  // No line of the whole log holds any of the texts.
  void ExpectNoneLogged(const std::vector<std::string>& secrets) const {
    for (const auto& line : log.Lines()) {
      for (const auto& secret : secrets) {
        // An empty text is found at position 0 of every line, so without this skip it would fail
        // the whole log.
        if (secret.empty()) continue;
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "logged: " << secret << " in " << line.text;
      }
    }
  }

  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  void ExpectNoBreach() const { EXPECT_TRUE(server.Breaches().empty()) << server.Breaches().front(); }

  // The order matters: the host's settings are built from the server's address and ui takes the
  // host, so each must come after what it uses. Destruction runs backwards, which lets the proxy
  // go while the world still exists.
  test::AccountServer server;
  test::LogCapture log;
  engine::HeadlessHost host;
  engine::UiDriver ui;
  std::unique_ptr<QZAccountProxy> proxy;
};

}  // namespace accounttest
