/*
 * Drives the analytics sinks through one run and then searches each captured log line for the
 * values that were fed in. Identifiers, tokens and event values are fixed strings, so a plain text
 * search finds them. The run goes live first, then sends events, a login and a profile, and last
 * asks for two erasures from a local server. The search waits until both have been answered, so
 * their log lines are included.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "AnalyticsTestWorld.h"
#include "modules/analytics/QZAnalyticsAccountProfile.h"
#include "support/ErasureServer.h"

using analytics_test::AnalyticsTestWorld;
using QZ::Analytics::QZAnalytics;
using QZ::Analytics::QZAnalyticsList;
using QZ::Base::QZBaseCountryCode;

namespace {

// A whole run in China with dev logging: events with values, a login, a profile and both erasures
// (one answered, one refused). Nothing personal or secret may reach any line of its log.
TEST(QZAnalyticsLogPrivacyTest, TheWholeLogHoldsNoTokenIdentifierOrQuery) {
  const std::string advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  const std::string androidId = "a1b2c3d4e5f60718";
  const std::string accountId = "account-771204";
  const std::string devKey = "DevKeyAbcdef0123456789";
  const std::string apiToken = "afApiToken0123456789";
  const std::string oAuthToken = "mpOAuthToken0123456789abcdefgh";
  const std::string projectToken = "mpProjectToken42";
  const std::string sensorsToken = "sensorsSecret99";
  test::ErasureServer server;
  // This path alone is given a refusal; the other erasure gets the server's normal answer, which
  // the log check below expects to be 201.
  server.Answer(test::ErasureServer::MixpanelPath, test::ErasureServer::Status(401));
  const std::string host = server.Host();
  // Both services are pointed at the local server, so the erasure requests arrive there and can be
  // counted.
  const std::string deploy = R"({"AppsFlyerDevKey":")" + devKey + R"(","AppsFlyerAPIToken":")" + apiToken +
                             R"(","AppsFlyerHost":")" + host + R"(","MixpanelOAuthToken":")" + oAuthToken +
                             R"(","MixpanelHost":")" + host + R"("})";
  const std::string runtime = R"({"analyticsInformationData":{"enabled":true,"appsFlyerEnabled":true,)"
                              R"("mixpanelEnable":true,"localyticsEnabled":true,"appsFlyerAppId":"com.quazo.farm.af",)"
                              R"("mixpanelToken":")" +
                              projectToken + R"("}})";
  AnalyticsTestWorld run(analytics_test::Settings{{"advertising-id", advertisingId}, {"android-id", androidId}},
                         runtime, deploy);
  run.Record().sensorsDataProductionServerURL = "https://sensors.quazo.com/sa?project=farm&token=" + sensorsToken;
  auto& sink = run.LiveSink();
  ASSERT_TRUE(sink.IsInitialized());

  sink.LogEvent("NewsPage_VideoTap", {{"TileID", "tile-5521"}});
  sink.LogEvent("Account_Binding_Status",
                {{"SocialSDK", "WeChat"}, {"Status", true}, {"Ids", QZAnalyticsList{advertisingId}}});
  sink.StartTimedEvent("TestTimeEvent");
  sink.StopTimedEvent("TestTimeEvent", {{"TestTimeParameter", "00:01:07"}});
  sink.Login(accountId);
  sink.Login(accountId, {{"Account", accountId}});
  QZ::Analytics::QZAnalyticsAccountProfile::Report(2019, "Girl");
  sink.Logout();
  QZAnalytics::Instance().Localytics().LogEvent("News Page Link Tap", {{"Tile Id", "tile-5521"}});
  // Counts a success from one service and a failure from the other. If either ended the other way,
  // the count would stay below 2 and the wait would time out.
  int answers = 0;
  QZAnalytics::Instance().AppsFlyer().OnOptOutSucceed().Add([&answers](QZ::Analytics::IOptOutable*) { ++answers; });
  QZAnalytics::Instance().Mixpanel().OnOptOutFailed().Add([&answers](QZ::Analytics::IOptOutable*) { ++answers; });
  QZAnalytics::Instance().AppsFlyer().OptOut();
  QZAnalytics::Instance().Mixpanel().OptOut();
  ASSERT_TRUE(run.host.StepUntil([&] { return answers == 2; }, 30.0));
  ASSERT_EQ(server.RequestCount(), 2u);

  // The run did log, so the checks below look at a real log.
  EXPECT_TRUE(run.log.Contains("Logging Event: NewsPage_VideoTap with parameters: [TileID]"));
  EXPECT_TRUE(run.log.Contains("Opt out request answered with HTTP status 201."));
  EXPECT_TRUE(run.log.Contains("Opt out request answered with HTTP status 401."));
  // Matches a question mark followed by an equals sign with no space between them, as in
  // "?project=farm". Ordinary text such as "Ready? a=b" does not match.
  const std::regex query(R"(\?[^ ]*=)");
  for (const auto& line : run.log.Lines()) {
    SCOPED_TRACE(line.text);
    // Besides the identifiers and tokens, the list holds event values, the profile's answers and a
    // field name from the erasure requests.
    for (const std::string& secret : {advertisingId, androidId, accountId, devKey, apiToken, oAuthToken, projectToken,
                                      sensorsToken, std::string("tile-5521"), std::string("Girl"), std::string("2019"),
                                      std::string("00:01:07"), std::string("subject_request_id")}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << secret;
    }
    EXPECT_FALSE(std::regex_search(line.text, query));
  }
}

}  // namespace
