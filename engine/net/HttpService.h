#pragma once
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class HttpMulti;
class LegacyDownload;
class WebRequest;

// Runs the HTTP requests of one world on a curl multi handle, stepped by Poll once per
// frame on the main thread. Requests complete only inside Poll; nothing calls back from
// another thread. The frame driver paces frames to real time while ActiveTransfers() > 0.
// Destroying the service aborts whatever is still running.
class HttpService {
 public:
  HttpService();
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Same as request->SendWebRequest(*this).
  bool Send(const std::shared_ptr<WebRequest>& request);

  // Drives the transfers without waiting and completes the finished requests and file reads.
  void Poll();
  std::size_t ActiveTransfers() const;

  // Polls, waiting briefly for socket activity in between, until the condition holds or
  // maxRealSeconds of wall time have passed. Returns whether the condition holds.
  bool PollUntil(const std::function<bool()>& condition, double maxRealSeconds);
  bool PollUntilDone(const WebRequest& request, double maxRealSeconds);
  bool PollUntilDone(const LegacyDownload& download, double maxRealSeconds);

 private:
  friend class LegacyDownload;
  std::shared_ptr<HttpMulti> multi_;
};

}  // namespace engine
