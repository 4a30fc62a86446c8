#pragma once
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <vector>

typedef void CURL;
typedef void CURLM;

namespace engine {

class LegacyDownload;
class WebRequest;

// The curl multi handle behind an HttpService, shared with the requests it runs so that a
// request can leave it from any thread, even after the service is gone. Every call takes the
// lock; the completions happen inside Perform, on the thread that polls.
class HttpMulti {
 public:
  HttpMulti();
  ~HttpMulti();
  HttpMulti(const HttpMulti&) = delete;
  HttpMulti& operator=(const HttpMulti&) = delete;

  // False when the service has shut down or curl refused the handle.
  bool Start(WebRequest& request);
  // Ends the request as aborted when it is still running here.
  void Cancel(WebRequest& request);

  void QueueFileRead(LegacyDownload& download);
  void CancelFileRead(LegacyDownload& download);

  // Drives the transfers without blocking and completes what has finished.
  void Perform();
  // Waits up to `milliseconds` for socket activity (for polling loops in tests and tools).
  void Wait(int milliseconds);
  std::size_t ActiveTransfers() const;
  // Aborts everything and refuses new work.
  void Shutdown();

 private:
  mutable std::mutex mutex_;
  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, WebRequest*> transfers_;
  std::vector<LegacyDownload*> fileReads_;
  bool closed_ = false;
};

}  // namespace engine
