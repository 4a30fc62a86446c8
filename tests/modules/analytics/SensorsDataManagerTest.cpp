/*
 * Checks when the sensors sink goes live, which Java method each of its calls becomes, and what it
 * writes to the log. A test fills in the record, loads the module and delivers backend data for a
 * country, then compares the recorded bridge calls as text. The sink sends nothing until data for
 * CN has arrived with usable settings, and the stored switch can silence it before or after that
 * point. Account names, parameter values and address queries are expected to stay out of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "engine/platform/HeadlessJavaClasses.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/ScriptedAndroidBridge.h"
#include "modules/analytics/SensorsDataManager.h"

using analytics_test::AnalyticsTestWorld;
using engine::HeadlessJavaClasses;
using QZ::Analytics::QZAnalytics;
using QZ::Analytics::QZAnalyticsParameters;
using QZ::Base::QZBaseCountryCode;

namespace {

// Each call the maker's class received: the method and its text arguments.
std::vector<std::string> SinkCalls() {
  std::vector<std::string> calls;
  for (const auto& call : HeadlessJavaClasses::StandInCalls()) {
    // Calls to other Java classes are skipped, so the tests can compare the complete list.
    if (call.className != HeadlessJavaClasses::kSensorsDataClass) continue;
    std::string text = call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
      if (i > 0) text += ", ";
      // Text is written as it is and a bool as true or false; an argument of another type becomes
      // "?", which makes an unexpected type show up in the comparison.
      if (const auto* s = std::get_if<std::string>(&call.args[i]))
        text += *s;
      else if (const auto* b = std::get_if<bool>(&call.args[i]))
        text += *b ? "true" : "false";
      else
        text += "?";
    }
    calls.push_back(text + ")");
  }
  return calls;
}

class SensorsDataManagerTest : public ::testing::Test {
 protected:
  // Declared before the bridge, so the world is built first and torn down last.
  AnalyticsTestWorld world;
  engine::ScriptedAndroidBridge bridge;

  // One event without parameters and one with them, because the two go to different bridge
  // methods, Track and TrackWithProperties.
  void LogSomething() {
    QZAnalytics::Instance().SensorsData().LogEvent("MyCenter_Enter");
    QZAnalytics::Instance().SensorsData().LogEvent("NewsPage_VideoTap", {{"TileID", "7"}});
  }
};

// A run of its own per case.
class SensorsDataRunTest : public ::testing::Test {};

TEST_F(SensorsDataManagerTest, NothingIsSentBeforeTheBackendDataOrOutsideChina) {
  // The settings are complete from the start, so what holds the sink back in the first three
  // rounds is not a missing name or address.
  world.Record().sensorsDataEnabled = true;
  world.Record().sensorsDataAppName = "farm";
  world.Record().sensorsDataProductionServerURL = "https://sensors.quazo.com/sa";
  LogSomething();  // on the stand-in module, before the load
  world.Load();
  LogSomething();
  // Data for another country doesn't settle the matter: the data for CN further down still brings
  // the sink up.
  world.ArriveBackendData(QZBaseCountryCode::US);
  LogSomething();
  EXPECT_TRUE(SinkCalls().empty());
  EXPECT_FALSE(world.log.Contains("Logging Event"));
  EXPECT_FALSE(world.log.Contains("Initializing - App Name"));

  world.ArriveBackendData(QZBaseCountryCode::CN);
  LogSomething();
  // Eight events were logged in four rounds, but just the two from the last round are here.
  // Earlier events are dropped, not queued for later. The final argument is false outside test
  // mode.
  EXPECT_EQ(SinkCalls(), (std::vector<std::string>{"Initialize(farm, Google, https://sensors.quazo.com/sa, false)",
                                                   "Track(MyCenter_Enter)",
                                                   R"(TrackWithProperties(NewsPage_VideoTap, {"TileID":"7"}))"}));
  EXPECT_EQ(world.log.CountContaining("Logging Event: NewsPage_VideoTap with parameters: [TileID]"), 1);
}

TEST_F(SensorsDataManagerTest, EachCallMapsOntoItsBridgeMethod) {
  auto& sink = world.LiveSink();
  // Removes the Initialize call that LiveSink caused, so the expected list starts with the first
  // call below.
  HeadlessJavaClasses::ClearStandInCalls();
  // An empty set that is passed differs from no set at all: StopTimedEvent("Timed", none) goes to
  // the method with properties and sends {}, while StopTimedEvent("Timed") goes to the plain one.
  const QZAnalyticsParameters none;
  const QZAnalyticsParameters state{{"State", "On"}};
  sink.LogEvent("A", none);
  sink.StartTimedEvent("Timed");
  sink.StopTimedEvent("Timed");
  sink.StopTimedEvent("Timed", state);
  sink.StopTimedEvent("Timed", none);
  sink.Login("account-1");
  sink.Login("account-1", state);
  sink.SetProfile(state);
  sink.Logout();
  EXPECT_EQ(SinkCalls(), (std::vector<std::string>{
                             "TrackWithProperties(A, {})",
                             "StartTimeTrackingEvent(Timed)",
                             "StopTimeTrackingEvent(Timed)",
                             R"(StopTimeTrackingEventWithProperties(Timed, {"State":"On"}))",
                             "StopTimeTrackingEventWithProperties(Timed, {})",
                             "Login(account-1)",
                             R"(LoginWithProperties(account-1, {"State":"On"}))",
                             R"(SetProfile({"State":"On"}))",
                             "Logout()",
                         }));
  EXPECT_EQ(world.log.CountContaining("Starting Timed Event: Timed"), 1);
  // Three stops are made, but this wording belongs to the one without parameters; the others are
  // logged as "Stopping Time Event".
  EXPECT_EQ(world.log.CountContaining("Stopping Time Tracking Event: Timed"), 1);
  EXPECT_EQ(world.log.CountContaining("Stopping Time Event: Timed with parameters: [State]"), 1);
  EXPECT_EQ(world.log.CountContaining("Set Profile: With parameters: [State]"), 1);
  // Two logins and several parameter sets went to the bridge, yet neither the account nor the
  // value "On" in its JSON form may be in the log.
  EXPECT_FALSE(world.log.Contains("account-1"));
  EXPECT_FALSE(world.log.Contains("\"On\""));
}

TEST_F(SensorsDataRunTest, ABlankOrRefusedSettingLeavesTheSinkOff) {
  struct Case {
    const char* name;
    std::string appName;
    std::string server;
    const char* error;
  };
  // A name made of one space counts as blank, just like an address that isn't there. The last two
  // cases do have an address, but its scheme gets it refused, with a different message.
  const Case cases[] = {
      {"blank app name", " ", "https://sensors.quazo.com/sa", "App Name or Server URL not set for Sensors Data"},
      {"no server", "farm", "", "App Name or Server URL not set for Sensors Data"},
      {"plain http to another host", "farm", "http://sensors.quazo.com/sa?token=secret",
       "Server URL for Sensors Data refused"},
      {"a script address", "farm", "javascript:alert(1)", "Server URL for Sensors Data refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyticsTestWorld run;
    engine::ScriptedAndroidBridge scripted;
    run.Record().sensorsDataEnabled = true;
    run.Record().sensorsDataAppName = c.appName;
    run.Record().sensorsDataProductionServerURL = c.server;
    run.Load();
    run.ArriveBackendData(QZBaseCountryCode::CN);
    // The data arrives twice on purpose. A failed setup is tried again each time, which gives the
    // two error lines expected below.
    run.ArriveBackendData(QZBaseCountryCode::CN);
    QZAnalytics::Instance().SensorsData().LogEvent("MyCenter_Enter");
    EXPECT_FALSE(QZAnalytics::Instance().SensorsData().IsInitialized());
    EXPECT_TRUE(SinkCalls().empty());
    // One line per attempt, without the address.
    EXPECT_EQ(run.log.CountContaining(c.error), 2);
    // The refused http address carries this word in its query, so finding it would mean the
    // address had been logged.
    EXPECT_FALSE(run.log.Contains("secret"));
    EXPECT_FALSE(run.log.Contains("Logging Event"));
  }
}

TEST_F(SensorsDataRunTest, TheStoredSwitchAtZeroSilencesTheSink) {
  {
    // The inner scope ends this world and its bridge before the second pair is made.
    AnalyticsTestWorld run;
    engine::ScriptedAndroidBridge scripted;
    // With the switch at zero before the sink goes up, the event is dropped and Initialize isn't
    // sent either.
    engine::StoredSettings::SetInt("QZAnalytics_Enabled", 0);
    run.LiveSink().LogEvent("MyCenter_Enter");
    EXPECT_TRUE(SinkCalls().empty());
    EXPECT_FALSE(run.log.Contains("Initializing - App Name"));
  }
  // Switched off after it went live: dropped as well.
  AnalyticsTestWorld run;
  engine::ScriptedAndroidBridge scripted;
  auto& sink = run.LiveSink();
  // The sink is already live, so this works only because the switch is read again on each call
  // rather than once at setup.
  engine::StoredSettings::SetInt("QZAnalytics_Enabled", 0);
  HeadlessJavaClasses::ClearStandInCalls();
  sink.LogEvent("MyCenter_Enter");
  sink.Login("account-1");
  sink.Logout();
  EXPECT_TRUE(SinkCalls().empty());
  EXPECT_FALSE(run.log.Contains("Logging Event"));
}

TEST_F(SensorsDataRunTest, TestModeUsesTheDebugServerAndASecondFetchSetsNothingUpAgain) {
  AnalyticsTestWorld run({}, R"({"baseInformationData": {"forceTestModeOn": true}})");
  engine::ScriptedAndroidBridge scripted;
  // Set before LiveSink, because the server is picked while the sink is being set up.
  run.Record().sensorsDataDebugServerURL = "https://sensors-debug.quazo.com/sa?project=farm&token=secret";
  auto& sink = run.LiveSink();
  // LiveSink has already delivered the data once. The single Initialize in the expected list shows
  // that the second arrival changes nothing.
  run.ArriveBackendData(QZBaseCountryCode::CN);
  sink.LogEvent("MyCenter_Enter");
  // The bridge gets the whole address with its query, and true as the last argument for test mode.
  EXPECT_EQ(SinkCalls(),
            (std::vector<std::string>{
                "Initialize(farm, Google, https://sensors-debug.quazo.com/sa?project=farm&token=secret, true)",
                "Track(MyCenter_Enter)"}));
  // The log line stops the address at the question mark, so the project and token in the query are
  // left out.
  EXPECT_EQ(run.log.CountContaining("Server URL: https://sensors-debug.quazo.com/sa, Debugging Enabled: True"), 1);
  EXPECT_FALSE(run.log.Contains("secret"));
}

TEST_F(SensorsDataRunTest, OffAndroidTheSinkLogsWithoutABridge) {
  // On this platform the sink still counts as initialized and writes its log lines, but nothing
  // reaches the Java class even though a scripted bridge is present.
  AnalyticsTestWorld run(analytics_test::Settings{{"platform", "LinuxPlayer"}});
  engine::ScriptedAndroidBridge scripted;
  auto& sink = run.LiveSink();
  sink.LogEvent("MyCenter_Enter");
  EXPECT_TRUE(sink.IsInitialized());
  EXPECT_TRUE(SinkCalls().empty());
  EXPECT_EQ(run.log.CountContaining("Logging Event: MyCenter_Enter"), 1);
}

}  // namespace
