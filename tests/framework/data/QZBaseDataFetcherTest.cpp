/*
 * Runs the data fetcher against a scripted HTTP server on loopback and follows its replies to the
 * modules. FetchData only starts an attempt; stepping the host moves it on, to Completed when a
 * JSON object arrives, or through Retrying to Failed after six retries. A good reply goes out
 * through the fetcher's completion event and then, by way of the root, to the event bus, and the
 * fixture counts what arrives at each stage. The tests script the server's reply before the
 * attempt that should receive it, and may change it between attempts.
 */
#include "framework/data/QZBaseDataFetcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAccountReceiveDataEvent.h"
#include "framework/core/events/OnAllDataReceivedEvent.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "support/LogCapture.h"

using engine::LoopbackHttpServer;
using QZ::Base::QZBase;
using QZ::Base::QZBaseDataFetcher;
using State = QZ::Base::QZBaseDataFetcher::QZBaseDataFetcherState;
namespace Bus = QZ::Base::EventAggregator;

namespace {

// Has to be well above 12 seconds, because a run that ends in failure spends six waits of 2
// seconds between its attempts.
constexpr double kMaxSeconds = 60.0;
// One part with content, one that is null and one with game settings, so a single reply shows how
// each kind is passed on.
const char* kReply = R"({"myCenterData":{"a":1},"accountData":null,"gameData":{"countryCode":"cn","storeURL":"x"}})";

LoopbackHttpServer::Reply Reply(int status, std::string body) {
  LoopbackHttpServer::Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  // Bodies that are HTML or empty are labelled as JSON too, so a refusal in these tests has to
  // come from the status or the body.
  reply.contentType = "application/json";
  return reply;
}

// The data service on loopback, reached through the run's "data-url"; the root hands the fetch's
// outcome on to the dispatch.
class QZBaseDataFetcherTest : public ::testing::Test {
 protected:
  QZBaseDataFetcherTest() : host(Config()) {
    // With this module on, the query carries its version and the reply's "myCenterData" part has a
    // receiver.
    QZBase::Instance()->RuntimeCoreData().myCenterInformationData.enabled = true;
    QZBase::Instance()->RuntimeCoreData().myCenterInformationData.apiVersion = "1";
    fetcher = QZBaseDataFetcher::Instance();
    // The root hands each reply on to the dispatch itself.
    fetcher->OnDataFetchComplete().Add([this](const std::string& reply) { replies.push_back(reply); });
    fetcher->OnDataFetchFailure().Add([this] { ++failures; });
    Bus::QZBaseEventAggregator::GetEvent<Bus::OnMyCenterDataReceivedEvent>().Subscribe(
        [this](const std::string& part) { myCenterParts.push_back(part); });
    Bus::QZBaseEventAggregator::GetEvent<Bus::OnAccountReceiveDataEvent>().Subscribe(
        [this](const std::string&) { ++accountParts; });
    Bus::QZBaseEventAggregator::GetEvent<Bus::OnAllDataReceivedEvent>().Subscribe([this] { ++allReceived; });
  }
  // Stops the server before any member is destroyed, while the host is still there.
  ~QZBaseDataFetcherTest() override { server.Stop(); }

  // Runs in the constructor's initialiser list, when only the server exists, so it must not touch
  // the other members.
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    config.settings["data-url"] = server.Url("/");
    return config;
  }
  // Returns false when the limit passes first, so callers wrap it in ASSERT_TRUE and do not go on
  // with a half-finished fetch.
  bool StepUntil(const std::function<bool()>& done) { return host.StepUntil(done, kMaxSeconds); }
  bool StepUntilState(State state) {
    return StepUntil([&] { return fetcher->State() == state; });
  }

  // Must stay ahead of the host: members are built in order of declaration, and Config() asks the
  // server for its address while the host is being built.
  LoopbackHttpServer server;
  engine::HeadlessHost host;
  test::LogCapture log;
  QZBaseDataFetcher* fetcher = nullptr;
  std::vector<std::string> replies;
  std::vector<std::string> myCenterParts;
  int accountParts = 0;
  int failures = 0;
  int allReceived = 0;
};

TEST_F(QZBaseDataFetcherTest, AReplyOnTheFirstAttemptReachesTheModules) {
  server.Script("/", Reply(200, kReply));
  fetcher->FetchData(false);
  // True before any frame has been stepped: the state changes inside FetchData itself.
  EXPECT_TRUE(fetcher->IsFetching());
  ASSERT_TRUE(StepUntilState(State::Completed));

  EXPECT_TRUE(fetcher->IsCompleted());
  EXPECT_EQ(replies, (std::vector<std::string>{kReply}));
  // The module receives only its own part, as JSON text, not the whole reply.
  EXPECT_EQ(myCenterParts, (std::vector<std::string>{"{\"a\":1}"}));
  // A part that is null raises no event.
  EXPECT_EQ(accountParts, 0);
  EXPECT_EQ(allReceived, 1);
  // The "gameData" part ends up in the core data, where it can be read directly.
  EXPECT_EQ(QZBase::Instance()->RuntimeCoreData().gameInformationData.storeURL, "x");
  EXPECT_EQ(failures, 0);
  // The query is logged by nobody: it can carry tokens.
  EXPECT_EQ(log.CountContaining("Starting data fetching from url: " + server.Url("/")), 1);
  EXPECT_FALSE(log.Contains("bundle-identifier"));
  EXPECT_TRUE(log.Contains("Data fetched!"));

  // The query the service received, value by value.
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto request = server.Requests().front();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/");
  EXPECT_EQ(request.Query("bundle-identifier"), "com.quazo.farm");
  EXPECT_EQ(request.Query("bundle-version"), "1.0");
  EXPECT_EQ(request.Query("release-platform"), "google");
  EXPECT_EQ(request.Query("language"), "english");
  EXPECT_EQ(request.Query("mycenter-api-version"), "1");
  ASSERT_NE(engine::ObjectFinder::Find("QZBaseDataFetcher"), nullptr);
}

TEST_F(QZBaseDataFetcherTest, SevenFailedAttemptsEndInFailure) {
  server.Script("/", Reply(500, "{}"));
  fetcher->FetchData(false);
  // A weak pointer watches the first download without keeping it alive, so the check at the end
  // can tell whether the fetcher let it go.
  std::weak_ptr<engine::LegacyDownload> firstDownload = fetcher->DataRequest()->RequestWWW();
  ASSERT_TRUE(StepUntilState(State::Failed));

  // Retries are numbered from 1 to 6 and logged once each. Together with the first attempt that
  // makes the seven requests counted below.
  for (int retry = 1; retry <= 6; ++retry) {
    EXPECT_EQ(log.CountContaining("Retrying... #" + std::to_string(retry)), 1) << retry;
  }
  EXPECT_EQ(log.CountContaining("Retrying... #"), 6);
  EXPECT_TRUE(log.Contains("Unable to fetch the data, no more retrying."));
  EXPECT_EQ(server.RequestCount(), 7u);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(replies.empty());
  EXPECT_EQ(allReceived, 0);
  // Six waits of 2 s between the attempts.
  EXPECT_GE(engine::Time::time(), 12.0f);
  // A failed attempt's request is let go with its download.
  EXPECT_FALSE(fetcher->DataRequest().has_value());
  EXPECT_TRUE(firstDownload.expired());

  // Nothing retries on its own afterwards.
  host.StepSeconds(5.0);
  EXPECT_EQ(server.RequestCount(), 7u);
}

TEST_F(QZBaseDataFetcherTest, AReplyThatIsNoJsonObjectIsAFailedAttempt) {
  // The last two bodies are valid JSON, but an array and a string are refused just as the HTML is.
  for (const char* body : {"<html>busy</html>", "[1, 2]", "\"text\""}) {
    SCOPED_TRACE(body);
    log.Clear();
    server.Script("/", Reply(200, body));
    // From the second pass on, the state is still Failed from the pass before. FetchData has to
    // leave it at once, or the wait below would end before a single attempt was made.
    fetcher->FetchData(true);
    ASSERT_TRUE(StepUntilState(State::Failed));
    EXPECT_EQ(log.CountContaining("Retrying... #"), 6);
    EXPECT_FALSE(log.Contains("Data fetched!"));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(allReceived, 0);
  }
  // One failure for each body, not one for each of its seven attempts.
  EXPECT_EQ(failures, 3);
}

// A JSON object of exactly `bytes` bytes whose module part is a long text.
std::string ObjectOfSize(std::size_t bytes) {
  // Head and tail take 24 and 3 bytes, so a size of 100 gives 73 letters between them. The size
  // must be at least 27, since the unsigned subtraction below would wrap around otherwise.
  const std::string head = "{\"myCenterData\": {\"a\": \"";
  const std::string tail = "\"}}";
  return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

TEST_F(QZBaseDataFetcherTest, AReplyNestedTooDeepOrTooLargeIsAFailedAttempt) {
  struct Case {
    const char* name;
    std::string body;
    const char* logged;
  };
  // The first body has matching brackets, so its depth is what gets it refused. The second is well
  // formed and only one byte too long.
  const Case cases[] = {
      {"nested 100,000 levels", "{\"updaterData\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "is not a JSON object"},
      {"one byte over the limit", ObjectOfSize(QZBaseDataFetcher::MaxReplyBytes + 1), "is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    server.Script("/", Reply(200, c.body));
    fetcher->FetchData(true);
    ASSERT_TRUE(StepUntilState(State::Failed));
    // The reason is logged for all seven attempts, while only six of them are retries.
    EXPECT_EQ(log.CountContaining(c.logged), 7);
    EXPECT_EQ(log.CountContaining("Retrying... #"), 6);
    EXPECT_FALSE(log.Contains("Data fetched!"));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(allReceived, 0);
  }
  EXPECT_EQ(failures, 2);

  // At the limit the reply still counts.
  server.Script("/", Reply(200, ObjectOfSize(QZBaseDataFetcher::MaxReplyBytes)));
  fetcher->FetchData(true);
  ASSERT_TRUE(StepUntilState(State::Completed));
  ASSERT_EQ(replies.size(), 1u);
  // The limit is inclusive: a reply of exactly MaxReplyBytes arrives whole.
  EXPECT_EQ(replies.front().size(), QZBaseDataFetcher::MaxReplyBytes);
}

TEST_F(QZBaseDataFetcherTest, ARetryThatSucceedsCompletes) {
  server.Script("/", Reply(503, ""));
  fetcher->FetchData(false);
  // The count reaches 2 once the first attempt and the first retry have failed. The reply is then
  // changed during the wait, so the third request is the one that succeeds.
  ASSERT_TRUE(StepUntil([&] { return fetcher->RetryCount() == 2; }));
  server.Script("/", Reply(200, kReply));
  ASSERT_TRUE(StepUntilState(State::Completed));
  EXPECT_EQ(server.RequestCount(), 3u);
  EXPECT_EQ(allReceived, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(QZBaseDataFetcherTest, AForcedFetchDuringARetryWaitStartsAfreshAndCancelsTheWait) {
  server.Script("/", Reply(500, ""));
  fetcher->FetchData(false);
  ASSERT_TRUE(StepUntilState(State::Retrying));
  // One attempt has failed and its first retry is still waiting.
  EXPECT_EQ(fetcher->RetryCount(), 1);

  // An unforced call restarts a fetch that waits to retry, too.
  server.Script("/", Reply(200, kReply));
  fetcher->FetchData(false);
  EXPECT_EQ(fetcher->State(), State::Fetching);
  // Starting afresh also gives back the full number of retries.
  EXPECT_EQ(fetcher->RetryCount(), 0);
  // While Fetching an unforced call changes nothing.
  fetcher->FetchData(false);
  ASSERT_TRUE(StepUntilState(State::Completed));
  // Three seconds is longer than the 2 second wait, so a retry that had not been cancelled would
  // show up as a third request.
  host.StepSeconds(3.0);
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_EQ(replies.size(), 1u);

  // A completed fetch can be forced again.
  fetcher->FetchData(true);
  // Waits for the second reply and not for a state, since the fetch before this one already ended
  // in Completed.
  ASSERT_TRUE(StepUntil([&] { return replies.size() == 2; }));
  EXPECT_EQ(allReceived, 2);
}

TEST_F(QZBaseDataFetcherTest, AForcedFetchWhileFetchingDropsTheRequestUnderWay) {
  // The server holds this reply back, which keeps the first request open for as long as the test
  // needs it.
  LoopbackHttpServer::Reply held = Reply(200, kReply);
  held.holdUntilReleased = true;
  server.Script("/", held);
  fetcher->FetchData(false);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  // Taken before the second FetchData, which puts a new request in the fetcher's place for it.
  auto first = fetcher->DataRequest()->InternalRequest();

  server.Script("/", Reply(200, kReply));
  fetcher->FetchData(true);
  EXPECT_EQ(first->RequestState(), QZ::Base::WWWSupport::QZBaseWWWRequestState::Cancelled);
  ASSERT_TRUE(StepUntilState(State::Completed));
  // The held reply is let out only now, and ten frames give it time to arrive. The counts stay at
  // one, so a late answer to the dropped request is ignored.
  server.ReleaseHeld();
  host.StepFrames(10);
  EXPECT_EQ(replies.size(), 1u);
  EXPECT_EQ(allReceived, 1);
}

// A data URL whose query carries a token: the dev log says why each attempt failed and shows the
// address, but never the query.
TEST(QZBaseDataFetcherLog, AFailedAttemptSaysWhyWithoutTheQuery) {
  struct Case {
    const char* name;
    int status;  // 0: nothing listens
    const char* reason;
  };
  for (const Case& c : {Case{"status", 500, "The data request failed: status 500"},
                        Case{"transport", 0, "The data request failed: transport error: "}}) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server;
    server.Script("/", Reply(c.status, "{}"));
    // The address without its query, which is the part the log is allowed to show.
    const std::string base = server.Url("/");
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    config.settings["data-url"] = server.Url("/?token=s3cret");
    // The address was taken while the server ran. Stopping it afterwards leaves a port where
    // nobody answers, which gives a transport error instead of a status.
    if (c.status == 0) server.Stop();
    engine::HeadlessHost host(config);
    test::LogCapture log;
    QZBaseDataFetcher* fetcher = QZBaseDataFetcher::Instance();
    fetcher->FetchData(false);
    ASSERT_TRUE(host.StepUntil([&] { return fetcher->State() == State::Failed; }, kMaxSeconds));

    // Each of the seven attempts logs its own reason and its own start.
    EXPECT_EQ(log.CountContaining(c.reason), 7);
    EXPECT_EQ(log.CountContaining("Starting data fetching from url: " + base), 7);
    EXPECT_GE(log.CountContaining(" Url: " + base), 7);
    // A "?" straight after the address would be the beginning of the query.
    EXPECT_FALSE(log.Contains(base + "?"));
    // Goes line by line so that a failure prints the line at fault. Both the token from the
    // setting and the parameters that the fetcher adds must be missing.
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("bundle-identifier"), std::string::npos) << line.text;
    }
  }
}

}  // namespace
