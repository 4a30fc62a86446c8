/*
 * Tests the loopback server that other network tests rely on, using the real HTTP client against
 * it. A reply is scripted for a path or made by a responder, the client sends its request, and
 * polling the HttpService moves the transfer along while the server records what arrived. Delayed,
 * stalled and held replies are checked too, together with how Stop ends them.
 */
#include "engine/testing/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"

using namespace engine;

namespace {

constexpr double kMaxWait = 10.0;

TEST(LoopbackHttpServer, ListensOnLoopbackAtItsOwnPort) {
  // Both servers are alive at once, so they can't share a port.
  LoopbackHttpServer a;
  LoopbackHttpServer b;
  EXPECT_GT(a.Port(), 0);
  EXPECT_NE(a.Port(), b.Port());
  EXPECT_EQ(a.Url("/x?y=1"), "http://127.0.0.1:" + std::to_string(a.Port()) + "/x?y=1");
}

TEST(LoopbackHttpServer, RecordsEveryRequestWithHeadersExactlyAsSent) {
  LoopbackHttpServer server;
  HttpService http;
  auto request = WebRequest::Post(server.Url("/api/v2.0/?token=abc&x=%C3%A9"), "payload", "application/json");
  request->SetRequestHeader("x-api-key", "d47674ac2c7e54972b55dccb0338e717");
  request->SetRequestHeader("X-Quoted", "\"a\", b;c");
  ASSERT_TRUE(request->SendWebRequest(http));
  // An unscripted path still gets a complete answer, a 404, and the request is recorded all the
  // same.
  ASSERT_TRUE(http.PollUntilDone(*request, kMaxWait));
  EXPECT_EQ(request->ResponseCode(), 404);  // nothing scripted

  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1u);
  const auto& got = received[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/api/v2.0/");
  EXPECT_EQ(got.Query("token"), "abc");
  // Query values are decoded: %C3%A9 arrives as those two bytes. The path is kept apart from the
  // query.
  EXPECT_EQ(got.Query("x"), "\xC3\xA9");
  EXPECT_EQ(got.body, "payload");

  // Exactly the names and values the client wrote, nothing the server adds itself.
  const LoopbackHttpServer::Fields expected = {
      {"Content-Length", "7"},
      {"Content-Type", "application/json"},
      {"Host", "127.0.0.1:" + std::to_string(server.Port())},
      {"X-Quoted", "\"a\", b;c"},
      {"x-api-key", "d47674ac2c7e54972b55dccb0338e717"},
  };
  // Accept is left out of the comparison, and both lists are sorted, so the order in which headers
  // are sent doesn't matter. Name spelling does: x-api-key and X-Quoted must arrive as written.
  auto headers = got.headers;
  std::erase_if(headers, [](const auto& h) { return h.first == "Accept"; });
  std::sort(headers.begin(), headers.end());
  auto sortedExpected = expected;
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(headers, sortedExpected);
}

TEST(LoopbackHttpServer, ADelayedReplyStillArrives) {
  LoopbackHttpServer server;
  LoopbackHttpServer::Reply late;
  late.body = "late";
  late.delaySeconds = 0.5;
  server.Script("/late", late);
  HttpService http;
  auto request = WebRequest::Get(server.Url("/late"));
  ASSERT_TRUE(request->SendWebRequest(http));
  // The server counts a request before its delayed reply goes out. Waiting for the count proves
  // that the request has arrived, so the unfinished state checked next is due to the delay.
  ASSERT_TRUE(http.PollUntil([&] { return server.RequestCount() == 1; }, kMaxWait));
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(http.PollUntilDone(*request, kMaxWait));
  EXPECT_EQ(request->Text(), "late");
}

TEST(LoopbackHttpServer, StoppingEndsStalledAndHeldReplies) {
  LoopbackHttpServer server;
  LoopbackHttpServer::Reply stall;
  stall.body = std::string(100, 's');
  // Only 10 of the 100 bytes are sent, so the client gets a partial body and keeps waiting for the
  // rest.
  stall.stallAfterBytes = 10;
  server.Script("/stall", stall);
  LoopbackHttpServer::Reply held;
  held.holdUntilReleased = true;
  server.Script("/held", held);

  HttpService http;
  auto stalled = WebRequest::Get(server.Url("/stall"));
  auto waiting = WebRequest::Get(server.Url("/held"));
  ASSERT_TRUE(stalled->SendWebRequest(http));
  ASSERT_TRUE(waiting->SendWebRequest(http));
  // Both transfers must be under way before Stop, or the test could stop the server before a
  // request had reached it.
  ASSERT_TRUE(http.PollUntil([&] { return stalled->Text().size() == 10 && server.RequestCount() == 2; }, kMaxWait));

  server.Stop();
  ASSERT_TRUE(http.PollUntil([&] { return stalled->IsDone() && waiting->IsDone(); }, kMaxWait));
  // A connection cut before the reply is complete counts as a network error, whether part of the
  // body had arrived or nothing had.
  EXPECT_TRUE(stalled->IsNetworkError());
  EXPECT_TRUE(waiting->IsNetworkError());
  server.Stop();  // twice is harmless
}

}  // namespace

namespace {

TEST(LoopbackHttpServer, AResponderMakesEachReplyFromItsRequestInPlaceOfAScript) {
  LoopbackHttpServer server;
  HttpService http;
  LoopbackHttpServer::Reply scripted;
  scripted.body = "scripted";
  // The script stays in place for the same path, to show that the responder wins over it.
  server.Script("/echo", scripted);
  int count = 0;
  server.Respond("/echo", [&count](const LoopbackHttpServer::Received& request) {
    LoopbackHttpServer::Reply reply;
    reply.status = 201;
    // The counter goes up once per request, so the header reads t1 and then t2, which shows that
    // each reply is made afresh.
    reply.headers.emplace_back("Authorization", "t" + std::to_string(++count));
    reply.body = request.method + " " + request.body;
    return reply;
  });
  for (const char* body : {"one", "two"}) {
    SCOPED_TRACE(body);
    auto request = WebRequest::Post(server.Url("/echo"), body, "text/plain");
    ASSERT_TRUE(request->SendWebRequest(http));
    ASSERT_TRUE(http.PollUntilDone(*request, kMaxWait));
    EXPECT_EQ(request->ResponseCode(), 201);
    EXPECT_EQ(request->Text(), std::string("POST ") + body);
    EXPECT_EQ(request->GetResponseHeader("Authorization"), "t" + std::to_string(count));
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
