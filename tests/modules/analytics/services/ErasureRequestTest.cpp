/*
 * Runs the AppsFlyer and Mixpanel opt-outs end to end against a loopback HTTP server, checking
 * both what goes over the wire and what the services report back. A test usually calls Start,
 * which builds the world around the server's address, then OptOut, and then steps frames until the
 * listeners have written enough lines into answers. Requests are read back from the server, and
 * the lasting result from the stored settings. Because Start reads the server's host, a test that
 * swaps the server has to do so first, with no world running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../AnalyticsTestWorld.h"
#include "engine/serial/DateTime.h"
#include "engine/platform/StoredSettings.h"
#include "support/ErasureServer.h"

using analytics_test::AnalyticsTestWorld;
using QZ::Analytics::IOptOutable;
using QZ::Analytics::QZAnalytics;
using test::ErasureServer;

namespace {

// Upper limit for the StepUntil waits. A wait returns true as soon as its condition holds, and the
// tests assert on that, so a lost answer ends in a failure and not in a hang.
constexpr double kMaxSeconds = 30.0;
const std::string kAdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
const std::string kAndroidId = "a1b2c3d4e5f60718";
const std::string kAppId = "com.quazo.farm.af";
const std::string kApiToken = "afApiToken0123456789";
const std::string kDevKey = "DevKeyAbcdef0123456789";
const std::string kOAuthToken = "mpOAuthToken0123456789abcdefgh";
const std::string kProjectToken = "mpProjectToken42";

// The pieces are joined without escaping, so an argument must not hold a quote or a backslash.
// Each raw piece but the last ends with the opening quote of a value, and the following one starts
// with its closing quote.
std::string DeploySettings(const std::string& appsFlyerHost, const std::string& mixpanelHost,
                           const std::string& apiToken = kApiToken, const std::string& oAuthToken = kOAuthToken) {
  return R"({"AppsFlyerDevKey":")" + kDevKey + R"(","AppsFlyerAPIToken":")" + apiToken + R"(","AppsFlyerHost":")" +
         appsFlyerHost + R"(","MixpanelOAuthToken":")" + oAuthToken + R"(","MixpanelHost":")" + mixpanelHost + R"("})";
}

// Analytics and both services are switched on in every variant, so the tests differ only in test
// mode and in the two identifiers. The flag is written as a bare JSON boolean, not as a string.
std::string RuntimeData(bool testMode, const std::string& appId = kAppId,
                        const std::string& projectToken = kProjectToken) {
  return std::string(R"({"baseInformationData":{"forceTestModeOn":)") + (testMode ? "true" : "false") +
         R"(},"analyticsInformationData":{"enabled":true,"appsFlyerEnabled":true,"mixpanelEnable":true,)" +
         R"("appsFlyerAppId":")" + appId + R"(","mixpanelToken":")" + projectToken + R"("}})";
}

std::map<std::string, std::string> Device() { return {{"advertising-id", kAdvertisingId}, {"android-id", kAndroidId}}; }

// Both services against one loopback server, on a fixed UTC clock; every answer a service gives is
// written down as "AppsFlyer ok", "Mixpanel failed" and so on.
class ErasureRequestTest : public ::testing::Test {
 protected:
  // The clock is shared by the whole process, so a fixed date left in place would leak into later
  // tests. The destructor runs after TearDown, when the world is already gone.
  ~ErasureRequestTest() override { engine::DateTime::ResetClock(); }

  // Empty arguments select the defaults. When runtimeData is given, testMode is not looked at, so
  // such a caller has to put the flag into its own data.
  void Start(bool testMode = false, const std::string& deploySettings = {}, const std::string& runtimeData = {}) {
    run = std::make_unique<AnalyticsTestWorld>(
        Device(), runtimeData.empty() ? RuntimeData(testMode) : runtimeData,
        deploySettings.empty() ? DeploySettings(server->Host(), server->Host()) : deploySettings);
    // After the world, which starts every run on the real calendar.
    engine::DateTime::SetClock(
        [] { return engine::DateTime(2026, 12, 29, 7, 30, 15, 123, engine::DateTimeKind::Utc); });
    run->Load();
    Listen(QZAnalytics::Instance().AppsFlyer(), "AppsFlyer");
    Listen(QZAnalytics::Instance().Mixpanel(), "Mixpanel");
  }
  // The callbacks hold this and the service by reference, so both must outlive them; the name is
  // copied. The sender is compared with the service listened to, so an event raised with the wrong
  // sender writes "AppsFlyer ok from another" and breaks the comparison in the test.
  void Listen(IOptOutable& service, const std::string& name) {
    service.OnOptOutSucceed().Add([this, name, &service](IOptOutable* who) {
      answers.push_back(name + (who == &service ? " ok" : " ok from another"));
    });
    service.OnOptOutFailed().Add([this, name, &service](IOptOutable* who) {
      answers.push_back(name + (who == &service ? " failed" : " failed from another"));
    });
  }
  // Stops at the first frame with enough answers. A surplus is not noticed here, which is why the
  // tests compare the whole list or step on and check its size again.
  bool AwaitAnswers(std::size_t count) {
    return run->host.StepUntil([&] { return answers.size() >= count; }, kMaxSeconds);
  }
  // Gives 0 both for a stored 0 and for a missing key. Where that difference matters, the tests
  // ask HasKey.
  static int Flag(const char* key) { return engine::StoredSettings::GetInt(key, 0); }

  // Declared before run, so it is destroyed after it and the world does not outlive the server it
  // talks to. Tests that replace the server in a loop keep the same order by resetting run first.
  std::unique_ptr<ErasureServer> server = std::make_unique<ErasureServer>();
  std::unique_ptr<AnalyticsTestWorld> run;
  std::vector<std::string> answers;

  // Members are destroyed in reverse order, so answers would go before run. Ending the world here
  // means its listeners still have a list to write to while it shuts down.
  void TearDown() override { run.reset(); }
};

TEST_F(ErasureRequestTest, TheAttributionRequestGoesOutFieldByFieldAnd201StoresTheFlag) {
  Start();
  QZAnalytics::Instance().AppsFlyer().OptOut();
  EXPECT_TRUE(answers.empty());  // never inside the call
  ASSERT_TRUE(AwaitAnswers(1));
  EXPECT_EQ(answers, std::vector<std::string>{"AppsFlyer ok"});
  EXPECT_TRUE(QZAnalytics::Instance().AppsFlyer().IsOptedOut());
  EXPECT_EQ(Flag("QZAnalytics_AppsFlyer_OptedOut"), 1);
  // The services keep separate flags: opting out of one leaves the other as it was.
  EXPECT_EQ(Flag("QZAnalytics_Mixpanel_OptedOut"), 0);

  ASSERT_EQ(server->RequestCount(), 1u);
  const auto request = server->Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, ErasureServer::AppsFlyerPath);
  EXPECT_EQ(request.Query("api_token"), kApiToken);
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  // The request id differs from run to run, so it is captured first and then put into the expected
  // body. The match points into request.body, which is why request is a local copy that lives to
  // the end of the test.
  std::smatch guid;
  ASSERT_TRUE(std::regex_search(
      request.body, guid,
      std::regex(R"(^\{"subject_request_id":"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\")")))
      << request.body;
  // Comparing the whole text also fixes the order of the fields. The time comes from the clock set
  // in Start: 7:30:15 and 123 ms UTC on 29 December 2026 becomes 2026-12-29T07:30:15.123+00:00. Of
  // the two device identifiers only the advertising one is sent.
  EXPECT_EQ(request.body, R"({"subject_request_id":")" + guid[1].str() +
                              R"(","subject_request_type":"erasure","submitted_time":"2026-12-29T07:30:15.123+00:00",)"
                              R"("subject_identities":[{"identity_type":"android_advertising_id","identity_value":")" +
                              kAdvertisingId + R"(","identity_format":"raw"}],"property_id":")" + kAppId + R"("})");
}

TEST_F(ErasureRequestTest, InTestModeTheAttributionRequestGoesToTheStub) {
  Start(true);
  QZAnalytics::Instance().AppsFlyer().OptOut();
  ASSERT_TRUE(AwaitAnswers(1));
  ASSERT_EQ(server->RequestCount(), 1u);
  // Test mode changes the path; the token still goes along and the service still reports success.
  EXPECT_EQ(server->Requests().front().path, ErasureServer::AppsFlyerStubPath);
  EXPECT_EQ(server->Requests().front().Query("api_token"), kApiToken);
  EXPECT_EQ(answers, std::vector<std::string>{"AppsFlyer ok"});
}

TEST_F(ErasureRequestTest, TheDataDeletionNamesTheAdvertisingIdentifier) {
  Start();
  QZAnalytics::Instance().Mixpanel().OptOut();
  ASSERT_TRUE(AwaitAnswers(1));
  EXPECT_EQ(answers, std::vector<std::string>{"Mixpanel ok"});
  EXPECT_TRUE(QZAnalytics::Instance().Mixpanel().IsOptedOut());
  EXPECT_EQ(Flag("QZAnalytics_Mixpanel_OptedOut"), 1);
  ASSERT_EQ(server->RequestCount(), 1u);
  const auto request = server->Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, ErasureServer::MixpanelPath);
  // The two credentials travel apart: the project token in the query, the OAuth token as a bearer
  // header.
  EXPECT_EQ(request.Query("token"), kProjectToken);
  EXPECT_EQ(request.Header("Authorization"), "Bearer " + kOAuthToken);
  EXPECT_EQ(request.Header("Accept"), "application/json");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.body, R"({"distinct_ids":[")" + kAdvertisingId + R"("]})");
}

TEST_F(ErasureRequestTest, AnythingBut201Fails) {
  struct Case {
    const char* name;
    engine::LoopbackHttpServer::Reply reply;
  };
  // 200 is in the list on purpose: success means exactly 201, not just any 2xx status.
  const Case cases[] = {{"200", ErasureServer::Status(200)},
                        {"500", ErasureServer::Status(500)},
                        {"dropped connection", ErasureServer::Dropped()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old world goes before its server is replaced, and Start then picks up the new server's
    // address. A new server also starts its request count afresh, so the 2 expected below belongs
    // to this case alone.
    run.reset();
    answers.clear();
    server = std::make_unique<ErasureServer>();
    server->AnswerAll(c.reply);
    Start();
    QZAnalytics::Instance().AppsFlyer().OptOut();
    QZAnalytics::Instance().Mixpanel().OptOut();
    ASSERT_TRUE(AwaitAnswers(2));
    // The two requests are under way together and either may be answered first, so the order is
    // taken out before comparing.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"AppsFlyer failed", "Mixpanel failed"}));
    EXPECT_EQ(server->RequestCount(), 2u);
    EXPECT_FALSE(QZAnalytics::Instance().AppsFlyer().IsOptedOut());
    EXPECT_FALSE(QZAnalytics::Instance().Mixpanel().IsOptedOut());
    // HasKey and not Flag, because a failure must write nothing at all, not even a 0.
    EXPECT_FALSE(engine::StoredSettings::HasKey("QZAnalytics_AppsFlyer_OptedOut"));
    EXPECT_FALSE(engine::StoredSettings::HasKey("QZAnalytics_Mixpanel_OptedOut"));
  }
}

TEST_F(ErasureRequestTest, ASelfSignedPeerFails) {
  server = std::make_unique<ErasureServer>(engine::LoopbackHttpServer::Scheme::HttpsSelfSigned);
  // A search that may only match at position 0 is a prefix test. It makes sure the peer is really
  // spoken to over https, since otherwise the failures below would not show that its certificate
  // was turned down.
  ASSERT_EQ(server->Host().rfind("https://127.0.0.1:", 0), 0u);
  Start();
  QZAnalytics::Instance().AppsFlyer().OptOut();
  QZAnalytics::Instance().Mixpanel().OptOut();
  ASSERT_TRUE(AwaitAnswers(2));
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::string>{"AppsFlyer failed", "Mixpanel failed"}));
  // The handshake fails before any request is read.
  EXPECT_EQ(server->RequestCount(), 0u);
  EXPECT_EQ(Flag("QZAnalytics_AppsFlyer_OptedOut"), 0);
}

TEST_F(ErasureRequestTest, IncompleteSettingsSendNothingAndFailInTheNextFrame) {
  // One server serves all the cases, as none of them may reach it: its count has to stay at 0
  // across the whole loop.
  const std::string host = server->Host();
  struct Case {
    const char* name;
    std::string deploySettings;
    std::string runtimeData;
    const char* refusal;
  };
  const Case cases[] = {
      {"no settings at all", "{}", RuntimeData(false, "", ""), "its settings are incomplete"},
      {"no app id or project token", DeploySettings(host, host), RuntimeData(false, "", ""),
       "its settings are incomplete"},
      {"no tokens", DeploySettings(host, host, "", ""), RuntimeData(false), "its settings are incomplete"},
      {"no hosts", DeploySettings("", ""), RuntimeData(false), "its settings are incomplete"},
      {"plain http to another host", DeploySettings("http://erasure.example.com", "http://erasure.example.com"),
       RuntimeData(false), "its host is refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.reset();
    answers.clear();
    Start(false, c.deploySettings, c.runtimeData);
    // Each round has its own world and log, so the count covers this case only. The line is there
    // once loading is done, before anyone asks to opt out.
    EXPECT_EQ(run->log.CountContaining(std::string("AppsFlyer opt out is not set up: ") + c.refusal), 1);
    EXPECT_EQ(run->log.CountContaining(std::string("Mixpanel opt out is not set up: ") + c.refusal), 1);
    EXPECT_FALSE(QZAnalytics::Instance().AppsFlyer().HasOptOutHandler());
    QZAnalytics::Instance().AppsFlyer().OptOut();
    QZAnalytics::Instance().Mixpanel().OptOut();
    // Even without a handler the caller gets an answer, but a frame later and not inside the call,
    // just as with a real request. The order is not sorted away here: the failures arrive in the
    // order of the calls.
    EXPECT_TRUE(answers.empty());
    run->host.StepFrames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"AppsFlyer failed", "Mixpanel failed"}));
    // Further frames would bring out a repeated failure or a request sent late.
    run->host.StepFrames(5);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(server->RequestCount(), 0u);
  }
}

TEST_F(ErasureRequestTest, ASecondOptOutWhilePendingSendsNothingAndBothAreAnswered) {
  // A held reply lets the request arrive and be counted but keeps the answer back until
  // ReleaseHeld. One service will succeed and the other fail, so both outcomes are seen to reach
  // every waiting caller.
  server->Answer(ErasureServer::AppsFlyerPath, ErasureServer::Held(201));
  server->Answer(ErasureServer::MixpanelPath, ErasureServer::Held(500));
  Start();
  auto& appsFlyer = QZAnalytics::Instance().AppsFlyer();
  auto& mixpanel = QZAnalytics::Instance().Mixpanel();
  appsFlyer.OptOut();
  mixpanel.OptOut();
  // Both first requests must have arrived before the second calls are made, or these might not
  // meet a pending one.
  ASSERT_TRUE(run->host.StepUntil([&] { return server->RequestCount() == 2; }, kMaxSeconds));
  EXPECT_TRUE(appsFlyer.GetOptOutHandler()->IsRequestPending());
  appsFlyer.OptOut();
  mixpanel.OptOut();
  run->host.StepFrames(10);
  EXPECT_EQ(server->RequestCount(), 2u);
  EXPECT_TRUE(answers.empty());

  server->ReleaseHeld();
  // Four calls, two requests, four answers: the single 201 answers both AppsFlyer calls and the
  // single 500 both Mixpanel calls.
  ASSERT_TRUE(AwaitAnswers(4));
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::string>{"AppsFlyer ok", "AppsFlyer ok", "Mixpanel failed", "Mixpanel failed"}));
  EXPECT_FALSE(appsFlyer.GetOptOutHandler()->IsRequestPending());
  run->host.StepFrames(5);
  EXPECT_EQ(answers.size(), 4u);
  EXPECT_EQ(server->RequestCount(), 2u);
}

TEST_F(ErasureRequestTest, WithoutAnAdvertisingIdentifierNothingIsSent) {
  // The world is built by hand because Start always uses a device that gives its identifier.
  // Settings and host are complete, so the missing identifier is the one thing that can stop the
  // request.
  run = std::make_unique<AnalyticsTestWorld>(std::map<std::string, std::string>{{"advertising-refused", "true"}},
                                             RuntimeData(false), DeploySettings(server->Host(), server->Host()));
  run->Load();
  Listen(QZAnalytics::Instance().AppsFlyer(), "AppsFlyer");
  QZAnalytics::Instance().AppsFlyer().OptOut();
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(AwaitAnswers(1));
  EXPECT_EQ(answers, std::vector<std::string>{"AppsFlyer failed"});
  EXPECT_EQ(server->RequestCount(), 0u);
}

TEST_F(ErasureRequestTest, ANewOAuthTokenReplacesTheDeployedOne) {
  Start();
  auto& mixpanel = QZAnalytics::Instance().Mixpanel();
  // Setting up again after loading replaces the handler built from the deploy settings, so the
  // next request carries the new token.
  mixpanel.SetupOptOutHandler("mpRotatedToken");
  mixpanel.OptOut();
  ASSERT_TRUE(AwaitAnswers(1));
  ASSERT_EQ(server->RequestCount(), 1u);
  EXPECT_EQ(server->Requests().front().Header("Authorization"), "Bearer mpRotatedToken");
  EXPECT_FALSE(run->log.Contains("mpRotatedToken"));

  mixpanel.SetupOptOutHandler("");
  EXPECT_FALSE(mixpanel.HasOptOutHandler());
}

TEST_F(ErasureRequestTest, ACleanedHandlerForgetsItsPendingCallers) {
  server->Answer(ErasureServer::MixpanelPath, ErasureServer::Held(201));
  Start();
  // The handler is called directly, past the service, so that the test can count the calls of its
  // own callback.
  const auto handler = QZAnalytics::Instance().Mixpanel().GetOptOutHandler();
  int answered = 0;
  handler->OptOut([&answered](bool) { ++answered; });
  ASSERT_TRUE(run->host.StepUntil([&] { return server->RequestCount() == 1; }, kMaxSeconds));
  // Cleaning happens while the server still holds the reply. The reply released afterwards finds
  // no caller, and the second stepped below gives it time to arrive.
  handler->TryCleanOptOutHandler();
  EXPECT_FALSE(handler->IsRequestPending());
  server->ReleaseHeld();
  run->host.StepSeconds(1.0);
  EXPECT_EQ(answered, 0);
  // It takes the next call as a new one.
  server->Answer(ErasureServer::MixpanelPath, ErasureServer::Status(201));
  // Success adds 1 and failure 100, so the sum tells the cases apart: 1 is one success, 100 a
  // failure, and 2 would mean that the forgotten first callback had run as well.
  handler->OptOut([&answered](bool success) { answered += success ? 1 : 100; });
  ASSERT_TRUE(run->host.StepUntil([&] { return answered != 0; }, kMaxSeconds));
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(server->RequestCount(), 2u);
}

}  // namespace
