/*
 * Checks the analytics module as a whole: loading it, opting out of its services, passing on the
 * backend data, its stored keys, the account profile, the device id and its creation through the
 * registry. Most tests build a fresh test world, fill in its record and stored settings, load the
 * module and then read its state, the log or the recorded Java calls. The order matters, because
 * settings and record have to be in place before the load that reads them. Several tests also
 * check that personal values or keys stay out of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessJavaClasses.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/ScriptedAndroidBridge.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "modules/ModuleTypes.h"
#include "modules/analytics/QZAnalytics.h"
#include "modules/analytics/QZAnalyticsAccountProfile.h"
#include "modules/analytics/QZAnalyticsHelper.h"
#include "modules/analytics/QZAnalyticsStoredKeys.h"

using analytics_test::AnalyticsTestWorld;
using engine::HeadlessJavaClasses;
using QZ::Analytics::QZAnalytics;
using QZ::Analytics::QZAnalyticsStoredKeys;
using QZ::Base::QZBaseCountryCode;
namespace Bus = QZ::Base::EventAggregator;

namespace {

// Counts by method name alone, over the calls recorded since the list was last cleared.
int CountSinkCalls(const std::string& method) {
  int count = 0;
  for (const auto& call : HeadlessJavaClasses::StandInCalls()) count += call.method == method ? 1 : 0;
  return count;
}

// Looks through the root objects of each scene in the current world, so a test world must exist.
// An object placed under another one is not counted.
int CountObjectsNamed(const std::string& name) {
  int count = 0;
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    for (engine::SceneObject* root : scenes.GetSceneAt(i).GetRootObjects()) count += root->Name() == name ? 1 : 0;
  }
  return count;
}

TEST(QZAnalyticsTest, TheProxyAnswersForTheModule) {
  AnalyticsTestWorld run;
  QZAnalytics& standIn = QZAnalytics::Instance();
  EXPECT_EQ(standIn.PrivacyController(), nullptr);
  EXPECT_FALSE(standIn.IsModuleOnScreen());
  QZAnalytics& module = run.Load();
  EXPECT_NE(&module, &standIn);
  // Loading also changes what Instance() returns, so callers have to ask again rather than hold on
  // to the reference they got before the load.
  EXPECT_EQ(&QZAnalytics::Instance(), &module);
  EXPECT_EQ(module.GetModuleKey(), "QZAnalytics");
  EXPECT_FALSE(module.IsModuleOnScreen());
  EXPECT_FALSE(module.IsModuleInTheBackground());
  EXPECT_FALSE(module.TryMoveModuleToScreen());
  EXPECT_FALSE(module.TryMoveModuleToBackground());
}

TEST(QZAnalyticsTest, ASecondLoadSetsNothingUpAgainButReportsReadyAgain) {
  AnalyticsTestWorld run;
  engine::ScriptedAndroidBridge bridge;
  run.Record().appsFlyerEnabled = true;
  run.Record().version = "2.4.1";
  std::vector<std::string> ready;
  // Subscribed before the first load, which happens inside LiveSink, so both ready events are
  // heard.
  Bus::QZBaseEventAggregator::GetEvent<Bus::OnModuleInitializedEvent>().Subscribe(
      [&ready](const std::string& key) { ready.push_back(key); });
  run.LiveSink();
  QZ::Analytics::QZAnalyticsPrivacyController* controller = QZAnalytics::Instance().PrivacyController();
  run.Load();
  // The sink is already live, so this second arrival of data for CN must not initialize it again;
  // the Initialize count below stays at one.
  run.ArriveBackendData(QZBaseCountryCode::CN);
  // One entry per load: the event goes out again although nothing is set up a second time.
  EXPECT_EQ(ready, (std::vector<std::string>{"QZAnalytics", "QZAnalytics"}));
  // The same address as before the second load shows that the controller was kept rather than
  // rebuilt.
  EXPECT_EQ(QZAnalytics::Instance().PrivacyController(), controller);
  EXPECT_EQ(CountObjectsNamed("QZAnalyticsSessionTracker"), 1);
  EXPECT_EQ(CountSinkCalls("Initialize"), 1);
  EXPECT_EQ(run.log.CountContaining("Version: 2.4.1"), 1);
  EXPECT_EQ(run.log.CountContaining("AppsFlyer opt out is not set up"), 1);
}

TEST(QZAnalyticsTest, StoredFlagsDecideWhichServicesCanStillBeOptedOutOf) {
  struct Case {
    const char* name;
    bool appsFlyer;
    bool mixpanel;
    int mixpanelFlag;  // -1: none stored
    std::vector<std::string> listed;
  };
  // Just the value 1 counts as opted out. With no flag, or with 0, 2 or -3, Mixpanel stays in the
  // list, and AppsFlyer comes first when both are there.
  const Case cases[] = {
      {"neither enabled", false, false, -1, {}},         {"both, no flags", true, true, -1, {"AppsFlyer", "Mixpanel"}},
      {"Mixpanel flag 1", true, true, 1, {"AppsFlyer"}}, {"Mixpanel flag 0", true, true, 0, {"AppsFlyer", "Mixpanel"}},
      {"Mixpanel flag 2", false, true, 2, {"Mixpanel"}}, {"Mixpanel flag -3", false, true, -3, {"Mixpanel"}},
      {"Mixpanel alone, flag 1", false, true, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyticsTestWorld run;
    // -1 marks a case without a flag, so the key is left unset instead of being stored as -1.
    if (c.mixpanelFlag != -1) engine::StoredSettings::SetInt("QZAnalytics_Mixpanel_OptedOut", c.mixpanelFlag);
    run.Record().appsFlyerEnabled = c.appsFlyer;
    run.Record().mixpanelEnable = c.mixpanel;
    QZAnalytics& module = run.Load();
    std::vector<std::string> listed;
    for (const auto& service : module.PrivacyController()->SdksToOptOut()) {
      // The list holds IOptOutable pointers, so the AppsFlyer object is converted to that base
      // before the addresses are compared. Any other entry is labelled Mixpanel.
      listed.push_back(service.get() == static_cast<QZ::Analytics::IOptOutable*>(&module.AppsFlyer()) ? "AppsFlyer"
                                                                                                      : "Mixpanel");
    }
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(module.Mixpanel().IsOptedOut(), c.mixpanel && c.mixpanelFlag == 1);
    // Analytics counts as enabled while at least one service is left to opt out of. With Mixpanel
    // alone and flag 1 the list is empty, so it is off.
    EXPECT_EQ(module.PrivacyController()->IsAnalyticsEnabled(), !c.listed.empty());
  }
}

TEST(QZAnalyticsTest, ThePrivacyControllerHearsOfTheDataOutsideChinaOrWhenTesting) {
  struct Case {
    const char* name;
    QZBaseCountryCode country;
    const char* platform;
    bool testMode;
    bool told;
  };
  // Data for CN is held back from the controller on a normal device, but test mode or the editor
  // lets it through.
  const Case cases[] = {
      {"US", QZBaseCountryCode::US, "Android", false, true},
      {"CN", QZBaseCountryCode::CN, "Android", false, false},
      {"CN in test mode", QZBaseCountryCode::CN, "Android", true, true},
      {"CN in the editor", QZBaseCountryCode::CN, "LinuxEditor", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyticsTestWorld run(analytics_test::Settings{{"platform", c.platform}},
                           c.testMode ? R"({"baseInformationData": {"forceTestModeOn": true}})" : "{}");
    run.Load();
    // False after the load, so a true value below can come only from the data that arrives next.
    EXPECT_FALSE(QZAnalytics::Instance().PrivacyController()->BackendDataReceived());
    run.ArriveBackendData(c.country);
    EXPECT_EQ(QZAnalytics::Instance().PrivacyController()->BackendDataReceived(), c.told);
  }
}

TEST(QZAnalyticsTest, LocalyticsLogsOnIOSAndDoesNothingElsewhere) {
  struct Case {
    const char* platform;
    bool logs;
  };
  // On IPhonePlayer the calls end in log lines saying they are not supported; on the other two
  // platforms they leave no such line and the service stays uninitialized.
  for (const Case& c : {Case{"IPhonePlayer", true}, Case{"Android", false}, Case{"LinuxEditor", false}}) {
    SCOPED_TRACE(c.platform);
    AnalyticsTestWorld run(analytics_test::Settings{{"platform", c.platform}});
    run.Record().localyticsEnabled = true;
    run.Record().keyLocalytics = "LocalyticsKey-123";
    auto& localytics = run.Load().Localytics();
    localytics.LogEvent("News Page Link Tap", {{"Page Name", "home"}, {"Tile Id", "4"}});
    localytics.TagScreen("Farm");
    localytics.TrySetCustomDimension(2, "dimension-value");
    EXPECT_EQ(localytics.IsInitialized(), c.logs);
    EXPECT_EQ(
        run.log.CountContaining("Log Event not supported on current platform: News Page Link Tap [Page Name, Tile Id]"),
        c.logs ? 1 : 0);
    EXPECT_EQ(run.log.CountContaining("Screen Tagging not supported on current platform: Farm"), c.logs ? 1 : 0);
    EXPECT_EQ(run.log.CountContaining("Can't set Custom Dimensions for current platform: 2"), c.logs ? 1 : 0);
    EXPECT_EQ(run.log.CountContaining("Toggling logging to: False"), c.logs ? 1 : 0);
    // The log may carry event names, parameter names and the dimension's number, but not the
    // service key or the values: "Page Name" shows up and "home" does not.
    EXPECT_FALSE(run.log.Contains("LocalyticsKey-123"));
    EXPECT_FALSE(run.log.Contains("dimension-value"));
    EXPECT_FALSE(run.log.Contains("home"));
  }
}

TEST(QZAnalyticsTest, DeletingThePrefsForgetsEveryStoredKey) {
  AnalyticsTestWorld run;
  // All five keys are written first, so their absence later is the work of the delete and not of a
  // key that was never there.
  for (const char* key : {"QZAnalytics_Enabled", "QZAnalytics_AppsFlyer_OptedOut", "QZAnalytics_Mixpanel_OptedOut",
                          "QZAnalytics_Flurry_OptedOut", "QZAnalytics_EngineAnalytics_OptedOut"}) {
    engine::StoredSettings::SetInt(key, 1);
  }
  // A key that doesn't belong to the module has to survive, which rules out wiping the whole
  // store.
  engine::StoredSettings::SetInt("Other_Key", 4);
  QZAnalyticsStoredKeys::DeleteAllAnalyticsPrefs();
  for (const char* key : {"QZAnalytics_Enabled", "QZAnalytics_AppsFlyer_OptedOut", "QZAnalytics_Mixpanel_OptedOut",
                          "QZAnalytics_Flurry_OptedOut", "QZAnalytics_EngineAnalytics_OptedOut"}) {
    EXPECT_FALSE(engine::StoredSettings::HasKey(key)) << key;
  }
  EXPECT_EQ(engine::StoredSettings::GetInt("Other_Key"), 4);
  EXPECT_EQ(run.log.CountContaining("Deleted all player prefs for QZAnalytics."), 1);
}

TEST(QZAnalyticsTest, TheProfileCarriesTheBirthYearAndGenderOnly) {
  AnalyticsTestWorld run;
  engine::ScriptedAndroidBridge bridge;
  run.LiveSink();
  // Setting the sink up records calls of its own. They are dropped because the complete list is
  // compared below.
  HeadlessJavaClasses::ClearStandInCalls();
  // A report becomes two calls with the same JSON, an event and a profile update, and the year
  // goes out as text. Year 0 and an empty gender are left out: the second report sends nothing,
  // and the third sends the gender alone. Three reports therefore make four calls.
  QZ::Analytics::QZAnalyticsAccountProfile::Report(2019, "Girl");
  QZ::Analytics::QZAnalyticsAccountProfile::Report(0, "");
  QZ::Analytics::QZAnalyticsAccountProfile::Report(0, "Boy");
  std::vector<std::string> sent;
  for (const auto& call : HeadlessJavaClasses::StandInCalls()) {
    std::string text = call.method;
    // std::get throws if an argument is not a string, so this also requires text arguments
    // throughout.
    for (const auto& arg : call.args) text += " " + std::get<std::string>(arg);
    sent.push_back(text);
  }
  EXPECT_EQ(
      sent,
      (std::vector<std::string>{
          R"(TrackWithProperties Account_Profile_Info {"Account_Profile_Birthday":"2019","Account_Profile_Gender":"Girl"})",
          R"(SetProfile {"Account_Profile_Birthday":"2019","Account_Profile_Gender":"Girl"})",
          R"(TrackWithProperties Account_Profile_Info {"Account_Profile_Gender":"Boy"})",
          R"(SetProfile {"Account_Profile_Gender":"Boy"})"}));
  EXPECT_FALSE(run.log.Contains("Girl"));
  EXPECT_FALSE(run.log.Contains("2019"));
}

TEST(QZAnalyticsTest, TheDeviceIdComesFromTheSecureSettingsAndEveryJavaObjectIsReleased) {
  AnalyticsTestWorld run(analytics_test::Settings{{"android-id", "a1b2c3d4e5f60718"}});
  engine::ScriptedAndroidBridge bridge;
  // The count of Java references is taken before the lookup; finding the same count afterwards
  // shows that each one taken was released.
  const std::size_t before = bridge.LiveReferences();
  const auto id = QZ::Analytics::QZAnalyticsHelper::GetDeviceID();
  ASSERT_TRUE(id.Ok()) << id.error;
  EXPECT_EQ(id.value, "a1b2c3d4e5f60718");
  EXPECT_EQ(bridge.LiveReferences(), before);

  // The lookup fails after this change, and the failure path has to release its references as
  // well.
  bridge.SetCurrentActivity("");
  const auto failed = QZ::Analytics::QZAnalyticsHelper::GetDeviceID();
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(bridge.LiveReferences(), before);
}

}  // namespace

namespace {

TEST(QZAnalyticsRegistryTest, TheRegistryMakesTheModuleWhenItsRecordIsEnabled) {
  // The module types have to be registered before the registry can make a module from its key.
  QZ::RegisterModuleTypes();
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    // The flag is spliced into the configuration text, giving
    // {"analyticsInformationData":{"enabled":true}} in the first pass and false in the second.
    AnalyticsTestWorld run(
        {}, std::string(R"({"analyticsInformationData":{"enabled":)") + (enabled ? "true" : "false") + "}}");
    QZ::Base::QZBaseModuleProxyManager::ProxyPtr proxy;
    ASSERT_EQ(QZ::Base::QZBase::Instance()->ModuleProxyManager()->GetModuleByKey("QZAnalytics", proxy), enabled);
    // A disabled record yields no module, so there is nothing to load and proxy must not be used.
    if (!enabled) continue;
    proxy->LoadAndInitializeModule();
    // The object the registry made is the one Instance() returns after loading, so both ways of
    // reaching the module lead to the same state.
    EXPECT_EQ(&QZAnalytics::Instance(), proxy.get());
    EXPECT_NE(QZAnalytics::Instance().PrivacyController(), nullptr);
  }
}

}  // namespace
