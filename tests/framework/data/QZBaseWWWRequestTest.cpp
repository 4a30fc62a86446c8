/*
 * Exercises download handles against a loopback server while a headless host steps the frames that
 * move them forward. Each handle passes its request to one shared runner, which runs six at a time
 * and keeps the rest pending. The tests follow a request through completion, repeated stalls and
 * cancellation, and read the outcome from the handle's state, the runner's counts and the captured
 * log. That log needs the setting the fixture passes to the host.
 */
#include "framework/data/QZBaseWWWRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "framework/data/QZBaseWWWRequester.h"
#include "support/LogCapture.h"

using engine::LoopbackHttpServer;
using QZ::Base::WWWSupport::QZBaseWWWRequest;
using QZ::Base::WWWSupport::QZBaseWWWRequestState;
using QZ::Base::WWWSupport::Services::QZBaseWWWRequester;

namespace {

constexpr double kMaxSeconds = 60.0;

engine::WorldConfig DevLog() {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  return config;
}

class QZBaseWWWRequestTest : public ::testing::Test {
 protected:
  QZBaseWWWRequestTest() : host(DevLog()) {
    LoopbackHttpServer::Reply ok;
    ok.body = "{\"myCenterData\":{}}";
    server.Script("/ok", ok);
    LoopbackHttpServer::Reply broken;
    broken.status = 500;
    server.Script("/broken", broken);
    LoopbackHttpServer::Reply held;
    held.holdUntilReleased = true;
    server.Script("/held", held);
    // Sends 10 of its 1000 bytes and then goes quiet, so the transfer starts but cannot finish.
    LoopbackHttpServer::Reply stall;
    stall.body = std::string(1000, 's');
    stall.stallAfterBytes = 10;
    server.Script("/stall", stall);
  }
  ~QZBaseWWWRequestTest() override { server.Stop(); }

  bool StepUntil(const std::function<bool()>& done) { return host.StepUntil(done, kMaxSeconds); }

  // Declared before the host, so it is listening before the host exists and is destroyed after it.
  LoopbackHttpServer server;
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(QZBaseWWWRequestTest, ADownloadCompletesWithItsReplyOrItsError) {
  // Passing true starts the download from the constructor; there is no separate start call in
  // these tests.
  QZBaseWWWRequest ok(server.Url("/ok"), true);
  QZBaseWWWRequest broken(server.Url("/broken"), true);
  ASSERT_TRUE(StepUntil([&] { return ok.IsCompleted() && broken.IsCompleted(); }));
  EXPECT_FALSE(ok.HasError());
  EXPECT_EQ(ok.RequestWWW()->Text(), "{\"myCenterData\":{}}");
  // An HTTP error completes the download; only its error text tells.
  EXPECT_TRUE(broken.HasError());
  EXPECT_EQ(broken.RequestWWW()->ResponseCode(), 500);
  EXPECT_TRUE(log.Contains("Starting request.\n Url: " + server.Url("/ok") + "\n"));
  EXPECT_TRUE(log.Contains("Request completed.\n Url: " + server.Url("/broken") + "\n"));
}

TEST_F(QZBaseWWWRequestTest, AStalledDownloadIsRecalledThreeTimesThenTimesOut) {
  // Game time runs eight times as fast as the paced wall clock, so the four 8 s stalls take
  // four seconds.
  engine::Time::SetTimeScale(8.0f);
  QZBaseWWWRequest request(server.Url("/stall"), true);
  int done = 0;
  request.OnRequestDone().Add([&done] { ++done; });

  ASSERT_TRUE(StepUntil([&] { return done > 0; }));
  // A time-out is not a completion: the state differs, the download is gone, and the error flag is
  // what reports the failure.
  EXPECT_EQ(request.RequestState(), QZBaseWWWRequestState::Timeout);
  EXPECT_FALSE(request.IsCompleted());
  EXPECT_TRUE(request.HasError());
  EXPECT_EQ(request.RequestWWW(), nullptr);
  EXPECT_EQ(request.InternalRequest()->RequestRecallCount(), 3);
  EXPECT_EQ(log.CountContaining("Recalling request.\n Url: " + server.Url("/stall")), 3);
  // The first attempt plus three recalls.
  EXPECT_EQ(server.RequestCount(), 4u);
  EXPECT_EQ(QZBaseWWWRequester::Instance()->RunningCount(), 0u);
  // Four stalls of at least 8 s each.
  EXPECT_GE(engine::Time::time(), 32.0f);
  // Further frames would expose a second report or a late recall.
  host.StepFrames(5);
  EXPECT_EQ(done, 1);
}

TEST_F(QZBaseWWWRequestTest, SevenDownloadsRunAsSixPlusOneAndAStopFreesAPlaceAtOnce) {
  std::vector<QZBaseWWWRequest> held;
  // The vector grows as it fills, so handles change address while their downloads are running; a
  // handle must not be tied to its own location.
  for (int i = 0; i < 6; ++i) held.emplace_back(server.Url("/held"), true);
  QZBaseWWWRequest seventh(server.Url("/ok"), true);
  QZBaseWWWRequest eighth(server.Url("/ok"), true);
  auto& runner = *QZBaseWWWRequester::Instance();
  EXPECT_EQ(runner.RunningCount(), 6u);
  EXPECT_EQ(runner.PendingCount(), 2u);
  EXPECT_TRUE(log.Contains("Adding a request to the pending list.\n Url: " + server.Url("/ok") + "\n"));

  // Stopping a pending request only takes it out of the queue; the six running ones keep their
  // places.
  eighth.StopRequest();
  EXPECT_EQ(eighth.RequestState(), QZBaseWWWRequestState::Cancelled);
  EXPECT_EQ(runner.PendingCount(), 1u);

  // A weak pointer watches the download without keeping it alive, so its expiry shows that the
  // stop really released it.
  std::weak_ptr<engine::LegacyDownload> stoppedDownload = held[0].RequestWWW();
  held[0].StopRequest();
  // Read before another frame is stepped, so the stop itself has to start the seventh request.
  EXPECT_TRUE(log.Contains("Starting next pending request\n"));
  ASSERT_TRUE(StepUntil([&] { return seventh.IsCompleted(); }));
  EXPECT_TRUE(StepUntil([&] { return stoppedDownload.expired(); }));
  // Checked again after many frames, since a late event from the dropped download must not
  // overwrite the cancelled state.
  EXPECT_EQ(held[0].RequestState(), QZBaseWWWRequestState::Cancelled);
  EXPECT_TRUE(held[0].HasError());
  EXPECT_EQ(eighth.RequestState(), QZBaseWWWRequestState::Cancelled);
}

}  // namespace
