/*
 * Runs curl transfers and queued file reads behind one mutex. Start records a request under its
 * easy handle, Perform advances everything and ends what has finished, and Cancel or Shutdown
 * takes requests out early; whichever removes the map entry ends the request. Requests and
 * downloads are held as raw pointers, so they must leave before they are destroyed. Their
 * callbacks run with the mutex held, and it is not recursive, so a callback must not call into
 * this class.
 */
#include "engine/net/HttpMulti.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/LegacyDownload.h"
#include "engine/net/WebRequest.h"

namespace engine {

HttpMulti::HttpMulti() : multi_(curl_multi_init()) {}

HttpMulti::~HttpMulti() {
  Shutdown();
  if (multi_) curl_multi_cleanup(multi_);
}

bool HttpMulti::Start(WebRequest& request) {
  std::lock_guard lock(mutex_);
  if (closed_ || !multi_) return false;
  if (curl_multi_add_handle(multi_, request.Easy()) != CURLM_OK) return false;
  transfers_[request.Easy()] = &request;
  return true;
}

void HttpMulti::Cancel(WebRequest& request) {
  std::lock_guard lock(mutex_);
  const auto it = transfers_.find(request.Easy());
  // A request that has already finished is no longer in the map, and its result is left alone.
  if (it == transfers_.end() || it->second != &request) return;
  curl_multi_remove_handle(multi_, it->first);
  transfers_.erase(it);
  request.EndAborted();
}

void HttpMulti::QueueFileRead(LegacyDownload& download) {
  std::lock_guard lock(mutex_);
  fileReads_.push_back(&download);
}

void HttpMulti::CancelFileRead(LegacyDownload& download) {
  std::lock_guard lock(mutex_);
  std::erase(fileReads_, &download);
}

void HttpMulti::Perform() {
  std::lock_guard lock(mutex_);
  if (!multi_) return;

  int running = 0;
  curl_multi_perform(multi_, &running);

  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    // The result was copied above because removing the handle invalidates the message.
    curl_multi_remove_handle(multi_, easy);
    const auto it = transfers_.find(easy);
    if (it == transfers_.end()) continue;
    WebRequest* request = it->second;
    transfers_.erase(it);
    request->Complete(result);
  }
  for (auto& [easy, request] : transfers_) request->UpdateProgress();

  auto reads = std::move(fileReads_);
  fileReads_.clear();
  for (LegacyDownload* download : reads) download->CompleteFileRead();
}

// Holds the mutex while waiting, so a Cancel on another thread can block for up to the given time.
void HttpMulti::Wait(int milliseconds) {
  std::lock_guard lock(mutex_);
  if (!multi_ || transfers_.empty()) return;
  curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

std::size_t HttpMulti::ActiveTransfers() const {
  std::lock_guard lock(mutex_);
  return transfers_.size();
}

void HttpMulti::Shutdown() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  for (auto& [easy, request] : transfers_) {
    curl_multi_remove_handle(multi_, easy);
    request->EndAborted();
  }
  transfers_.clear();
  for (LegacyDownload* download : fileReads_) download->AbortFileRead();
  fileReads_.clear();
}

}  // namespace engine
