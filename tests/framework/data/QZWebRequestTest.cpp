/*
 * Exercises web request handles, the internal request behind each one, and the shared runner that
 * lets six run at once and queues the others. A loopback server supplies replies that are
 * immediate, held back, failing or stalled, and its list of received requests shows what was
 * really sent. Frames are stepped by hand, so a check made with no step before it proves that an
 * effect was immediate. Weak pointers to the engine request show when the last owner has let go of
 * it.
 */
#include "framework/data/QZWebRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "framework/data/QZWebRequestCore.h"
#include "support/LogCapture.h"

using engine::LoopbackHttpServer;
using QZ::WebRequest::QZWebRequest;
using QZ::WebRequest::Core::QZWebRequestCore;
using QZ::WebRequest::Core::QZWebRequestState;

namespace {

constexpr double kMaxSeconds = 20.0;

engine::WorldConfig DevLog() {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  return config;
}

LoopbackHttpServer::Reply Held() {
  // The reply stays back until ReleaseHeld is called, which keeps a request running for as long as
  // a test needs it.
  LoopbackHttpServer::Reply reply;
  reply.body = "held";
  reply.holdUntilReleased = true;
  return reply;
}

LoopbackHttpServer::Reply Body(std::string body, int status = 200) {
  LoopbackHttpServer::Reply reply;
  reply.body = std::move(body);
  reply.status = status;
  return reply;
}

class QZWebRequestTest : public ::testing::Test {
 protected:
  QZWebRequestTest() : host(DevLog()) {
    server.Script("/held", Held());
    server.Script("/ok", Body("hello"));
    server.Script("/broken", Body("no", 500));
  }
  ~QZWebRequestTest() override { server.Stop(); }

  bool StepUntil(const std::function<bool()>& done) { return host.StepUntil(done, kMaxSeconds); }
  // Looked up on each call, because the runner is shared by the requests and not owned by the
  // fixture.
  QZWebRequestCore& Runner() { return *QZWebRequestCore::Instance(); }

  LoopbackHttpServer server;
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(QZWebRequestTest, SevenRequestsRunAsSixAndTheSeventhStartsWhenOneCompletes) {
  std::vector<QZWebRequest> held;
  for (int i = 0; i < 6; ++i) held.emplace_back(server.Url("/held"), true);
  QZWebRequest seventh(server.Url("/ok"), true);
  int done = 0;
  // Added after the requests have started, which works because none of their replies has been
  // released yet.
  for (auto& request : held) request.OnRequestDone().Add([&done] { ++done; });

  EXPECT_EQ(Runner().RunningCount(), 6u);
  EXPECT_EQ(Runner().PendingCount(), 1u);
  EXPECT_EQ(seventh.RequestState(), QZWebRequestState::Pending);
  EXPECT_TRUE(log.Contains("Adding a request to the pending list. Url: " + server.Url("/ok")));
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 6; }));
  // Ten extra frames give the runner the chance to send a seventh request too early; the server
  // count must not move.
  host.StepFrames(10);
  EXPECT_EQ(server.RequestCount(), 6u);
  EXPECT_EQ(seventh.RequestState(), QZWebRequestState::Pending);

  server.ReleaseHeld();
  ASSERT_TRUE(StepUntil([&] { return seventh.IsCompleted(); }));
  EXPECT_EQ(done, 6);
  EXPECT_TRUE(log.Contains("Starting next pending request"));
  EXPECT_EQ(seventh.Request()->Text(), "hello");
  EXPECT_EQ(Runner().RunningCount(), 0u);
  EXPECT_EQ(Runner().PendingCount(), 0u);
  // The runner is one hidden object that outlives scene loads.
  ASSERT_NE(engine::ObjectFinder::Find("QZWebRequestCore"), nullptr);
}

TEST_F(QZWebRequestTest, RepliesCompleteWithTheirStatusAndErrorFlag) {
  struct Case {
    const char* path;
    long status;
    bool hasError;
    const char* logLine;
  };
  // No reply is scripted for "/missing", so the server answers 404 by itself. HTTP errors still
  // count as completed: the status is readable and only the error flag differs.
  for (const Case& c : {Case{"/ok", 200, false, "Response | 200"},
                        Case{"/broken", 500, true, "NetworkError | isNetworkError: False   isHttpError: True"},
                        Case{"/missing", 404, true, "NetworkError | isNetworkError: False   isHttpError: True"}}) {
    SCOPED_TRACE(c.path);
    // The capture is shared by the three passes. Without clearing it, the NetworkError line of the
    // 500 pass would also satisfy the 404 pass.
    log.Clear();
    QZWebRequest request(server.Url(c.path), true);
    int done = 0;
    request.OnRequestDone().Add([&done] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done > 0; }));
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.HasError(), c.hasError);
    ASSERT_NE(request.Request(), nullptr);
    EXPECT_EQ(request.Request()->ResponseCode(), c.status);
    EXPECT_TRUE(log.Contains(c.logLine));
    EXPECT_TRUE(log.Contains("Request completed. Url: " + server.Url(c.path)));
    // Extra frames would reveal a callback that fires twice.
    host.StepFrames(3);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(QZWebRequestTest, AHungTransferEndsAsANetworkError) {
  LoopbackHttpServer::Reply quiet;
  quiet.body = std::string(1000, 'x');
  quiet.stallAfterBytes = 10;
  server.Script("/quiet", quiet);
  // The address given here is not the one requested; the handle's own URL argument decides that.
  // The low-speed limit is set on the engine request before it is wrapped, so it has to carry
  // over.
  auto configured = engine::WebRequest::Get("unused");
  configured->SetLowSpeedTimeout(1);

  QZWebRequest request(configured, server.Url("/quiet"), true);
  // Waits for any state but Running, so an unexpected ending fails the next check at once instead
  // of using up the time limit.
  ASSERT_TRUE(StepUntil([&] { return request.RequestState() != QZWebRequestState::Running; }));
  // A dead connection still ends as Completed. Callers have to look at the error flag, and at
  // IsNetworkError to tell it from an HTTP error.
  EXPECT_EQ(request.RequestState(), QZWebRequestState::Completed);
  EXPECT_TRUE(request.HasError());
  EXPECT_TRUE(request.Request()->IsNetworkError());
  EXPECT_TRUE(log.Contains("NetworkError | isNetworkError: True   isHttpError: False"));
}

TEST_F(QZWebRequestTest, ARecalledPostKeepsItsMethodHeadersAndBody) {
  auto configured = engine::WebRequest::Create("POST", "unused");
  configured->SetRequestHeader("Content-Type", "application/json");
  configured->SetRequestHeader("x-api-key", "key-1");
  configured->SetUploadBody("{\"phone\":\"123\"}");
  // Weak, so the test can see the first engine request go without keeping it alive.
  std::weak_ptr<engine::WebRequest> first = configured;

  // Moved in, which leaves the test with no owning reference; otherwise the expiry check at the
  // end could never succeed.
  QZWebRequest request(std::move(configured), server.Url("/held"), true);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  // What the stall watch does once the transfer has not moved for the time-out.
  request.Internal()->HandleRequestTimeout();
  EXPECT_EQ(request.Internal()->RequestRecallCount(), 1);
  EXPECT_TRUE(log.Contains("Recalling request. Url: " + server.Url("/held")));
  // The count of 2 proves that the recall sent a new request and did not merely reset the old one.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
  server.ReleaseHeld();
  ASSERT_TRUE(StepUntil([&] { return request.IsCompleted(); }));

  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 2u);
  // The two sent requests are held to the same values, so anything lost when the request is
  // rebuilt shows up in the second one.
  for (const auto& sent : received) {
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/held");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("x-api-key"), "key-1");
    EXPECT_EQ(sent.body, "{\"phone\":\"123\"}");
  }
  EXPECT_FALSE(request.HasError());
  EXPECT_EQ(request.Request()->Text(), "held");
  // The first engine request was handed off and disposed.
  EXPECT_TRUE(StepUntil([&] { return first.expired(); }));
}

TEST_F(QZWebRequestTest, ARecalledRequestKeepsTheContentTypeGivenWithItsBody) {
  auto configured = engine::WebRequest::Create("PUT", "unused");
  // The content type arrives with the body and not through SetRequestHeader, so a recall that
  // copied only explicitly set headers would lose it.
  configured->SetUploadBody("name=x", "application/x-www-form-urlencoded");
  QZWebRequest request(std::move(configured), server.Url("/held"), true);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  request.Internal()->HandleRequestTimeout();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
  server.ReleaseHeld();
  ASSERT_TRUE(StepUntil([&] { return request.IsCompleted(); }));
  for (const auto& sent : server.Requests()) {
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.body, "name=x");
  }
}

TEST_F(QZWebRequestTest, StoppingIsSilentAndHandsTheFreedPlaceToThePendingRequest) {
  std::vector<QZWebRequest> held;
  for (int i = 0; i < 6; ++i) held.emplace_back(server.Url("/held"), true);
  QZWebRequest waiting(server.Url("/ok"), true);
  QZWebRequest stoppedWhilePending(server.Url("/ok"), true);
  int callbacks = 0;
  // One running and one pending request share the counter, so it stays at 0 only if both kinds of
  // stop are silent.
  for (auto* request : {&held[0], &stoppedWhilePending}) request->OnRequestDone().Add([&callbacks] { ++callbacks; });
  std::weak_ptr<engine::WebRequest> engineRequest = held[0].Request();
  // All six must have reached the server first, so that the total at the end is exact.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 6; }));

  stoppedWhilePending.StopRequest();
  EXPECT_EQ(stoppedWhilePending.RequestState(), QZWebRequestState::Cancelled);
  EXPECT_EQ(Runner().PendingCount(), 1u);

  held[0].StopRequest();
  // These results are read with no frame in between: the stop cancels, drops the engine request
  // and raises the error flag before it returns.
  EXPECT_EQ(held[0].RequestState(), QZWebRequestState::Cancelled);
  EXPECT_EQ(held[0].Request(), nullptr);
  EXPECT_TRUE(held[0].HasError());
  EXPECT_TRUE(log.Contains("Stopping request. Url: " + server.Url("/held")));
  // The stop freed a place: the waiting request starts at once, not when a held one completes.
  EXPECT_EQ(Runner().PendingCount(), 0u);
  ASSERT_TRUE(StepUntil([&] { return waiting.IsCompleted(); }));
  EXPECT_TRUE(StepUntil([&] { return engineRequest.expired(); }));

  // A stopped request stays stopped and never reports.
  held[0].StartRequest();
  server.ReleaseHeld();
  // Another held request completing proves that the release took effect, so the silence of the
  // stopped one means something.
  ASSERT_TRUE(StepUntil([&] { return held[1].IsCompleted(); }));
  host.StepFrames(5);
  EXPECT_EQ(held[0].RequestState(), QZWebRequestState::Cancelled);
  EXPECT_EQ(callbacks, 0);
  // Six held requests plus the waiting one. Neither the restart attempt nor the request stopped
  // while pending reached the server.
  EXPECT_EQ(server.RequestCount(), 7u);
}

TEST_F(QZWebRequestTest, TheCallerHearsFirstAndStillSeesItsRequestRunning) {
  QZWebRequest request(server.Url("/ok"), true);
  std::vector<std::string> order;
  size_t runningSeen = 0;
  request.OnRequestDone().Add([&] {
    order.push_back("caller");
    runningSeen = Runner().RunningCount();
  });
  // Subscribed on the internal request after it has started, so it comes behind the subscribers
  // already there.
  request.Internal()->OnRequestDone().Add([&] { order.push_back("record"); });
  ASSERT_TRUE(StepUntil([&] { return request.IsCompleted(); }));
  // The handle's relay was subscribed before the runner's bookkeeping.
  EXPECT_EQ(order, (std::vector<std::string>{"caller", "record"}));
  // The runner still counts the request while the caller's callback runs, so code in such a
  // callback must not expect its place to be free yet.
  EXPECT_EQ(runningSeen, 1u);
  EXPECT_EQ(Runner().RunningCount(), 0u);
}

TEST_F(QZWebRequestTest, AFinishedRequestIsFreedWithItsLastHandleEvenWhenItsCallbackHoldsOne) {
  std::weak_ptr<engine::WebRequest> engineRequest;
  {
    QZWebRequest request(server.Url("/ok"), false);
    // The callback stores a copy of the handle, so the request owns a callback that in turn owns
    // the request. The callbacks have to be dropped once the request is done, or this cycle would
    // keep it alive for ever.
    request.OnRequestDone().Add([request] { EXPECT_TRUE(request.IsCompleted()); });
    request.StartRequest();
    // A second start must change nothing; the server count of 1 at the end confirms it.
    request.StartRequest();
    engineRequest = request.Request();
    ASSERT_FALSE(engineRequest.expired());
  }
  // Nobody holds a handle: the runner carries the request to its end, then lets it go.
  ASSERT_TRUE(StepUntil([&] { return engineRequest.expired(); }));
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(Runner().RunningCount(), 0u);
}

// Uses no fixture, because the host has to be destroyed inside the test while the server lives on.
TEST(QZWebRequestRun, ARequestStillRunningWhenTheRunEndsIsLetGo) {
  LoopbackHttpServer server;
  server.Script("/held", Held());
  std::weak_ptr<engine::WebRequest> engineRequest;
  {
    engine::HeadlessHost host;
    QZWebRequest request(server.Url("/held"), true);
    // Forms the same ownership cycle, but here no completion comes to break it, so the end of the
    // run has to.
    request.OnRequestDone().Add([request] {});
    engineRequest = request.Request();
    // Stepping until the server has the request puts it in flight when the host goes away.
    host.StepUntil([&] { return server.RequestCount() == 1; }, kMaxSeconds);
  }
  // Nothing steps frames any more, so the release must already have happened while the host was
  // being destroyed.
  EXPECT_TRUE(engineRequest.expired());
  server.Stop();
}

TEST_F(QZWebRequestTest, CustomDataIsKeptOnlyWhenItHasText) {
  // A null engine request is accepted when a URL is given. Spaces and tabs alone count as no
  // custom data.
  QZWebRequest blank(nullptr, "  \t", server.Url("/ok"), false);
  QZWebRequest named(nullptr, "icon-7", server.Url("/ok"), false);
  EXPECT_FALSE(blank.CustomData().has_value());
  EXPECT_EQ(named.CustomData(), "icon-7");
  // With false as the last argument nothing starts, yet the URL can already be read.
  EXPECT_EQ(blank.RequestState(), QZWebRequestState::None);
  EXPECT_EQ(named.RequestUrl(), server.Url("/ok"));
}

}  // namespace
