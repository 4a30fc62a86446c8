/*
 * Forwards Send, Poll and ActiveTransfers to HttpMulti, and builds the blocking loops by calling
 * Poll until a condition or a deadline ends them. Curl is initialised before the multi handle is
 * made.
 */
#include "engine/net/HttpService.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/HttpMulti.h"
#include "engine/net/LegacyDownload.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpService::HttpService() {
  InitialiseCurlOnce();
  multi_ = std::make_shared<HttpMulti>();
}

// Sent requests share ownership of multi_ and can outlive the service, so it is closed explicitly
// here.
HttpService::~HttpService() { multi_->Shutdown(); }

bool HttpService::Send(const std::shared_ptr<WebRequest>& request) {
  return request && request->Prepare(multi_);
}

void HttpService::Poll() { multi_->Perform(); }

std::size_t HttpService::ActiveTransfers() const { return multi_->ActiveTransfers(); }

bool HttpService::PollUntil(const std::function<bool()>& condition, double maxRealSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxRealSeconds));
  for (;;) {
    // Polls and tests before looking at the clock, so even a limit of 0 gives one full try.
    Poll();
    if (condition()) return true;
    if (Clock::now() >= deadline) return false;
    if (ActiveTransfers() > 0) {
      multi_->Wait(5);
    } else {
      // Wait returns at once when there are no transfers, so a short sleep keeps the loop from
      // spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

bool HttpService::PollUntilDone(const WebRequest& request, double maxRealSeconds) {
  return PollUntil([&] { return request.IsDone(); }, maxRealSeconds);
}

bool HttpService::PollUntilDone(const LegacyDownload& download, double maxRealSeconds) {
  return PollUntil([&] { return download.IsDone(); }, maxRealSeconds);
}

}  // namespace engine
