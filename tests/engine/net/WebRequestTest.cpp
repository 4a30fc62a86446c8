/*
 * Runs real exchanges between a request object, the service that polls its transfer and a loopback
 * server whose replies are scripted by path. A typical test scripts a reply, sends the request and
 * polls the service until the request is done; transfers advance inside those polls, so the state
 * in between can be examined. Held replies let a test act while the server has the request but has
 * not answered. Outcomes are kept apart: a network error means the exchange did not complete, an
 * HTTP error means a complete reply with a status of 400 or more.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "support/LogCapture.h"

using namespace engine;
using Reply = LoopbackHttpServer::Reply;

namespace {

// Bounds every wait on real network work; the tests normally finish far sooner.
constexpr double kMaxWait = 10.0;

// GoogleTest builds a new fixture for each test, so request counts and active transfers start from
// zero every time.
class WebRequestTest : public ::testing::Test {
 protected:
  std::shared_ptr<WebRequest> SendGet(const std::string& path) {
    auto request = WebRequest::Get(server_.Url(path));
    // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(request->SendWebRequest(http_));
    return request;
  }

  // Scripts a reply that the server keeps back until ReleaseHeld(), which leaves the request in
  // flight for as long as the test needs.
  void Hold(const std::string& path, std::string body = "held") {
    Reply reply;
    reply.body = std::move(body);
    reply.holdUntilReleased = true;
    server_.Script(path, reply);
  }

  // Polls until the server has seen `count` requests, so a test can act while replies are held.
  void PollUntilReceived(std::size_t count) {
    // The count covers every request since the fixture was built, not just those to one path, so a
    // test with an earlier exchange has to add it to the number it waits for.
    ASSERT_TRUE(http_.PollUntil([&] { return server_.RequestCount() >= count; }, kMaxWait));
  }

  // The exact spelling of a received header name, if present in any case.
  static std::string ReceivedName(const LoopbackHttpServer::Received& received, std::string_view name) {
    for (const auto& [key, value] : received.headers) {
      if (HttpHeaders::NamesEqual(key, name)) return key;
    }
    // An absent header gives an empty string, which cannot equal the spelling a test expects.
    return {};
  }

  // Members are destroyed in reverse order, so the service goes first and ends its running
  // transfers while the server still exists. Keep the server declared before it.
  LoopbackHttpServer server_;
  HttpService http_;
};

TEST_F(WebRequestTest, GetSendsHeadersAndQueryAndReadsTheReply) {
  Reply reply;
  reply.body = "hello world";
  reply.contentType = "text/plain; charset=utf-8";
  reply.headers = {{"Authorization", "new-token"}, {"X-Count", "3"}};
  server_.Script("/hello", reply);

  // The script is registered for "/hello" alone: the server matches on the path without the query,
  // and Query() returns decoded values, so Mia%20B is read back as "Mia B".
  auto request = WebRequest::Get(server_.Url("/hello?lang=en&name=Mia%20B"));
  ASSERT_TRUE(request->SetRequestHeader("X-Api-Key", "0123abcd"));
  ASSERT_TRUE(request->SetRequestHeader("Authorization", "Bearer t0k3n"));
  ASSERT_TRUE(request->SetRequestHeader("x-lower-case", "Value With  Spaces"));
  ASSERT_TRUE(request->SendWebRequest(http_));
  EXPECT_TRUE(request->IsSent());
  EXPECT_FALSE(request->IsDone());

  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "hello world");
  EXPECT_EQ(request->Bytes().size(), 11u);
  EXPECT_EQ(request->Error(), "");
  EXPECT_FALSE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  // The request sent an Authorization header too, with another value. Getting "new-token" here
  // shows that response headers are kept apart from request headers, and the odd casing shows that
  // lookup ignores case.
  EXPECT_EQ(request->GetResponseHeader("authorization"), "new-token");
  EXPECT_EQ(request->GetResponseHeader("X-COUNT"), "3");
  EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(http_.ActiveTransfers(), 0u);

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1u);
  const auto& got = received[0];
  EXPECT_EQ(got.method, "GET");
  EXPECT_EQ(got.path, "/hello");
  EXPECT_EQ(got.Query("lang"), "en");
  EXPECT_EQ(got.Query("name"), "Mia B");
  // Header names are matched without regard to case, so a lookup by name alone would miss a
  // changed spelling. ReceivedName returns the name as it arrived.
  EXPECT_EQ(ReceivedName(got, "X-Api-Key"), "X-Api-Key");
  EXPECT_EQ(got.Header("X-Api-Key"), "0123abcd");
  EXPECT_EQ(got.Header("Authorization"), "Bearer t0k3n");
  EXPECT_EQ(ReceivedName(got, "x-lower-case"), "x-lower-case");
  EXPECT_EQ(got.Header("x-lower-case"), "Value With  Spaces");
  EXPECT_FALSE(got.Header("Content-Type"));
  EXPECT_EQ(got.body, "");
}

TEST_F(WebRequestTest, BodiesGoOutExactlyWithTheirContentType) {
  Reply reply;
  reply.status = 201;
  reply.body = "{\"code\":0}";
  server_.Script("/s/qzf/post", reply);

  struct Case {
    const char* method;
    std::string body;
    std::string contentType;
    const char* explicitType;  // a "Content-Type" request header, or null
    const char* expectedType;  // null: none sent
  };
  const Case cases[] = {
      {"POST", R"({"name":"Mia \"the\" cow"})", "application/json", nullptr, "application/json"},
      {"PUT", std::string("\0\1\2\xff binary", 11), "application/octet-stream", nullptr, "application/octet-stream"},
      {"POST", "a=1", "application/json", "text/plain; charset=utf-8", "text/plain; charset=utf-8"},
      {"POST", "", "", nullptr, nullptr},
      {"PATCH", "patch", "text/plain", nullptr, "text/plain"},
      {"DELETE", "", "", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.contentType);
    auto request = WebRequest::Create(c.method, server_.Url("/s/qzf/post"));
    // An empty POST still calls SetUploadBody, while DELETE skips it. The table thus covers both a
    // body that was set but is empty and one that was never set; neither may send a Content-Type.
    if (c.body.size() || std::string(c.method) != "DELETE") request->SetUploadBody(c.body, c.contentType);
    if (c.explicitType) request->SetRequestHeader("Content-Type", c.explicitType);
    ASSERT_TRUE(request->SendWebRequest(http_));
    ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
    EXPECT_EQ(request->ResponseCode(), 201);
    EXPECT_EQ(request->Text(), "{\"code\":0}");

    // Each case finishes before the next one starts, so the last request received belongs to this
    // case.
    const auto got = server_.Requests().back();
    EXPECT_EQ(got.method, c.method);
    EXPECT_EQ(got.body, c.body);
    EXPECT_EQ(got.Header("Content-Type"), c.expectedType ? std::optional<std::string>(c.expectedType) : std::nullopt);
    // libcurl can add an Expect header to uploads by itself and then wait for an interim reply
    // before sending the body; none may reach the server.
    EXPECT_FALSE(got.Header("Expect"));
  }
}

TEST_F(WebRequestTest, StatusOfFourHundredOrMoreIsAnHttpErrorWithTheStatusLine) {
  Reply failing;
  failing.status = 500;
  failing.body = "oops";
  server_.Script("/fail", failing);

  struct Case {
    const char* path;
    long code;
    const char* error;
  };
  // The second path has no script, so its 404 comes from the server's own default reply. Error()
  // holds the full status line in both cases, not just the number.
  const Case cases[] = {
      {"/fail", 500, "HTTP/1.1 500 Internal Server Error"},
      {"/not-scripted", 404, "HTTP/1.1 404 Not Found"},
  };
  for (const auto& c : cases) {
    auto request = SendGet(c.path);
    ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
    EXPECT_EQ(request->ResponseCode(), c.code);
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_FALSE(request->IsNetworkError());
    // An HTTP error is still a complete reply, so download progress reaches 1 as it does for a
    // success.
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
  }
  auto failed = SendGet("/fail");
  ASSERT_TRUE(http_.PollUntilDone(*failed, kMaxWait));
  EXPECT_EQ(failed->Text(), "oops");  // the error body stays readable
}

TEST_F(WebRequestTest, RedirectsAreFollowedAndTheFinalReplyIsWhatShows) {
  Reply moved;
  moved.status = 302;
  // The extra header exists only on the 302 reply. It must be gone at the end, which shows that
  // headers of an intermediate reply are not mixed into those of the final one.
  moved.headers = {{"Location", "/new"}, {"X-Only-On-Redirect", "1"}};
  server_.Script("/old", moved);
  Reply target;
  target.body = "arrived";
  server_.Script("/new", target);

  auto request = SendGet("/old");
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "arrived");
  EXPECT_FALSE(request->GetResponseHeader("X-Only-On-Redirect"));
}

TEST_F(WebRequestTest, ARefusedConnectionIsANetworkError) {
  // A bound socket that never listens refuses connections, and no one else can take its port.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // The zeroed structure leaves the port at 0, which asks the system to pick a free one;
  // getsockname below reads back which port that was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);

  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
  ASSERT_TRUE(request->SendWebRequest(http_));
  // The socket stays open until the request has ended, since closing it earlier would free the
  // port for another process that might accept the connection.
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  ::close(fd);

  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  EXPECT_EQ(request->ResponseCode(), 0);
  // The missing first letter lets the search match both "Connect" and "connect".
  EXPECT_NE(request->Error().find("onnect"), std::string::npos) << request->Error();
  EXPECT_LT(request->UploadProgress(), 1.0f);
}

TEST_F(WebRequestTest, ADroppedConnectionIsANetworkError) {
  Reply drop;
  drop.dropConnection = true;
  server_.Script("/drop", drop);

  auto request = SendGet("/drop");
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_FALSE(request->Error().empty());
  // Exactly one request shows that the dropped connection was reported and not hidden by sending
  // the request again.
  EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(WebRequestTest, AStalledBodyTimesOutAsANetworkError) {
  Reply stall;
  stall.body = std::string(1000, 'x');
  stall.stallAfterBytes = 100;
  server_.Script("/stall", stall);

  auto request = WebRequest::Get(server_.Url("/stall"));
  request->SetTimeout(1);
  ASSERT_TRUE(request->SendWebRequest(http_));

  // IsDone() in the condition ends the wait early if the request fails before any body arrives;
  // the next check then tells the two outcomes apart.
  ASSERT_TRUE(http_.PollUntil([&] { return request->DownloadProgress() > 0.0f || request->IsDone(); }, kMaxWait));
  EXPECT_FALSE(request->IsDone());
  // 100 of the 1000 announced bytes have arrived, so progress is 100 / 1000 = 0.1.
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.1f);
  EXPECT_EQ(request->ResponseCode(), 200);

  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
  // The part of the body that arrived before the time-out stays readable.
  EXPECT_EQ(request->Text().size(), 100u);
  EXPECT_LT(request->DownloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, AQuietPeerEndsAsANetworkErrorWithoutAnOverallTimeOut) {
  // Headers, then silence. (curl averages the speed over a few seconds, so a stall after a
  // burst of data takes that much longer to notice; a silent body shows the limit itself.)
  Reply quiet;
  quiet.body = std::string(1000, 'q');
  quiet.stallAfterBytes = 0;
  server_.Script("/quiet", quiet);

  auto request = WebRequest::Get(server_.Url("/quiet"));
  request->SetLowSpeedTimeout(1);
  ASSERT_TRUE(request->SendWebRequest(http_));
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_TRUE(request->IsNetworkError());
  // The headers arrived before the silence, so the status is 200 although the request failed. A
  // response code alone does not prove success; the error flags have to be checked too.
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_NE(request->Error().find("too slow"), std::string::npos) << request->Error();
}

TEST_F(WebRequestTest, ProgressRulesForUploadAndDownload) {
  Hold("/upload", "stored");
  // 4 << 20 is 4,194,304 bytes, a body big enough for upload progress to be sampled while it is
  // still going out.
  auto request = WebRequest::Post(server_.Url("/upload"), std::string(4 << 20, 'u'), "application/octet-stream");
  EXPECT_EQ(request->UploadProgress(), 0.0f);
  EXPECT_EQ(request->DownloadProgress(), 0.0f);
  ASSERT_TRUE(request->SendWebRequest(http_));

  std::vector<float> upload;
  ASSERT_TRUE(http_.PollUntil([&] {
    // The sample is stored before the end condition is tested, so the list also holds the last
    // value. Progress may stand still between polls but must never go back.
    upload.push_back(request->UploadProgress());
    return request->UploadProgress() == 1.0f;
  }, kMaxWait));
  EXPECT_TRUE(std::is_sorted(upload.begin(), upload.end()));
  // Upload progress of 1 is the client's view; this waits until the server has the whole request
  // before the state is checked with the reply still held.
  PollUntilReceived(1);
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->DownloadProgress(), 0.0f);  // the reply is held

  server_.ReleaseHeld();
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_EQ(request->UploadProgress(), 1.0f);
  EXPECT_EQ(request->DownloadProgress(), 1.0f);
  EXPECT_EQ(server_.Requests().back().body.size(), std::size_t{4 << 20});
}

TEST_F(WebRequestTest, WithoutABodyUploadIsCompleteOnceTheRequestIsOut) {
  Hold("/wait");
  auto request = SendGet("/wait");
  EXPECT_EQ(request->UploadProgress(), 0.0f);  // nothing changes before a poll
  PollUntilReceived(1);
  // There are no body bytes to measure, so upload progress goes from 0 to 1 in one step when the
  // request has gone out, even though the reply is still held.
  ASSERT_TRUE(http_.PollUntil([&] { return request->UploadProgress() == 1.0f; }, kMaxWait));
  EXPECT_EQ(request->DownloadProgress(), 0.0f);
  server_.ReleaseHeld();
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_EQ(request->DownloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
  Hold("/wait");
  auto request = SendGet("/wait");
  PollUntilReceived(1);
  EXPECT_EQ(http_.ActiveTransfers(), 1u);

  request->Abort();
  // No poll happens between Abort() and these checks: the request is finished and its transfer
  // removed by the time the call returns.
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(http_.ActiveTransfers(), 0u);

  server_.ReleaseHeld();
  // Gives the released reply a chance to arrive. It must neither replace the abort error nor fill
  // in a body.
  http_.Poll();
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestTest, AnAbortedOrSentRequestCannotBeSentOrChangedAgain) {
  auto unsent = WebRequest::Get(server_.Url("/"));
  unsent->Abort();
  EXPECT_TRUE(unsent->IsDone());

  // Capturing begins after the abort, so the counts below cover only the refused calls.
  test::LogCapture log;
  EXPECT_FALSE(unsent->SendWebRequest(http_));
  EXPECT_EQ(log.Count(LogType::Error), 1);

  auto sent = SendGet("/");
  EXPECT_FALSE(sent->SendWebRequest(http_));
  EXPECT_FALSE(sent->SetRequestHeader("X-Late", "1"));
  sent->SetUrl("http://elsewhere/");
  EXPECT_EQ(sent->Url(), server_.Url("/"));
  // One error from the refused send above, plus one each for the second send, the late header and
  // the late URL: 1 + 3 = 4.
  EXPECT_EQ(log.Count(LogType::Error), 4);
  ASSERT_TRUE(http_.PollUntilDone(*sent, kMaxWait));
  // Neither refused send reached the server; the single request is the first send of the second
  // object.
  EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(WebRequestTest, AMalformedHeaderIsRefusedAndItsValueNotLogged) {
  auto request = WebRequest::Get(server_.Url("/"));
  test::LogCapture log;
  // The line break would end this header and start another one on the wire, so the whole header is
  // refused. The log may report the refusal but must leave out the value, which can be a
  // credential.
  EXPECT_FALSE(request->SetRequestHeader("X-Token", "secret\r\nInjected: 1"));
  EXPECT_FALSE(request->SetRequestHeader("Bad Name", "1"));
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_TRUE(request->RequestHeaders().Empty());
}

TEST_F(WebRequestTest, DroppingAnInFlightRequestAbortsItsTransfer) {
  Hold("/wait");
  auto request = SendGet("/wait");
  PollUntilReceived(1);
  // This is the test's only reference. The transfer count drops to zero only if the service does
  // not keep the request alive by itself.
  request.reset();
  EXPECT_EQ(http_.ActiveTransfers(), 0u);
  server_.ReleaseHeld();
  http_.Poll();  // nothing left to complete into
}

TEST_F(WebRequestTest, DisposeIsSafeFromAnotherThread) {
  Reply reply;
  reply.body = "done";
  server_.Script("/done", reply);
  auto finished = SendGet("/done");
  ASSERT_TRUE(http_.PollUntilDone(*finished, kMaxWait));
  // The lambda copies the shared pointer, so the request stays alive on the other thread, and
  // join() makes the result visible here before it is checked.
  std::thread([finished] { finished->Dispose(); }).join();
  EXPECT_TRUE(finished->IsDisposed());
  EXPECT_EQ(finished->Text(), "");

  // In flight, while the main thread keeps polling.
  Hold("/wait");
  auto running = SendGet("/wait");
  // Two, because the finished request to "/done" was counted first.
  PollUntilReceived(2);
  std::thread disposer([running] { running->Dispose(); });
  // An ASSERT would leave the test before join(), and destroying a thread that is still joinable
  // terminates the program.
  EXPECT_TRUE(http_.PollUntil([&] { return http_.ActiveTransfers() == 0; }, kMaxWait));
  disposer.join();
  EXPECT_TRUE(running->IsDone());
  EXPECT_EQ(running->Error(), "Request aborted");
}

TEST_F(WebRequestTest, SixConcurrentRequestsAllProgressInOnePollLoop) {
  Hold("/slow", "slow reply");
  std::vector<std::shared_ptr<WebRequest>> requests;
  // All six share the script for "/slow"; the number in the query is what tells them apart on the
  // server.
  for (int i = 0; i < 6; ++i) requests.push_back(SendGet("/slow?n=" + std::to_string(i)));

  // All six reach the server while none has been answered.
  PollUntilReceived(6);
  EXPECT_EQ(http_.ActiveTransfers(), 6u);
  for (const auto& r : requests) EXPECT_FALSE(r->IsDone());

  server_.ReleaseHeld();
  ASSERT_TRUE(http_.PollUntil([&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); });
  }, kMaxWait));
  for (const auto& r : requests) {
    EXPECT_EQ(r->ResponseCode(), 200);
    EXPECT_EQ(r->Text(), "slow reply");
  }
  // Concurrent requests may reach the server in any order, so the numbers are sorted before they
  // are compared.
  std::vector<std::string> seen;
  for (const auto& got : server_.Requests()) seen.push_back(*got.Query("n"));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(WebRequestTest, ShuttingTheServiceDownAbortsWhatIsRunning) {
  Hold("/wait");
  std::shared_ptr<WebRequest> request;
  {
    // The inner block destroys this service while its transfer is still held by the server. The
    // request is declared outside so that its final state can be read afterwards.
    HttpService local;
    request = WebRequest::Get(server_.Url("/wait"));
    ASSERT_TRUE(request->SendWebRequest(local));
    ASSERT_TRUE(local.PollUntil([&] { return server_.RequestCount() == 1; }, kMaxWait));
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
  request->Dispose();  // the transfer outlives its service safely
}

TEST_F(WebRequestTest, AnUntrustedTlsPeerIsRefusedBeforeAnyRequestGoesOut) {
  LoopbackHttpServer tls(LoopbackHttpServer::Scheme::HttpsSelfSigned);
  Reply reply;
  reply.body = "should never be read";
  tls.Script("/", reply);

  auto request = WebRequest::Get(tls.Url("/"));
  // The certificate is checked during the TLS handshake, before any HTTP data is sent, so this
  // header must not leave the client. The request count of zero below confirms it.
  request->SetRequestHeader("Authorization", "Bearer secret");
  ASSERT_TRUE(request->SendWebRequest(http_));
  ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_NE(request->Error().find("SSL certificate problem"), std::string::npos) << request->Error();
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(tls.RequestCount(), 0u);
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetched) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    auto request = WebRequest::Get(url);
    // Sending still succeeds for an unsupported scheme. The refusal shows up through polling as a
    // network error, so callers handle it like any other failed transfer.
    ASSERT_TRUE(request->SendWebRequest(http_));
    ASSERT_TRUE(http_.PollUntilDone(*request, kMaxWait));
    EXPECT_TRUE(request->IsNetworkError()) << url;
    EXPECT_EQ(request->Text(), "") << url;
  }
}

}  // namespace
