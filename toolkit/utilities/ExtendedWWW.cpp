/*
 * Starts a download on construction and handles timeouts and restarts inside isDone. Each call
 * adds a frame's time, so polling twice per frame would halve the timeout.
 */
#include "toolkit/utilities/ExtendedWWW.h"

#include "engine/loop/Clock.h"
#include "engine/net/LegacyDownload.h"
#include "engine/net/NetworkService.h"

namespace QZCommon {

ExtendedWWW::ExtendedWWW(std::string url) : url_(std::move(url)) {
  www_ = engine::LegacyDownload::Start(engine::NetworkService::Current(), url_);
}

ExtendedWWW::~ExtendedWWW() { Release(); }

void ExtendedWWW::Release() {
  if (www_) www_->Dispose();
  www_.reset();
}

bool ExtendedWWW::isDone() {
  timeSpent_ += engine::Time::deltaTime();
  // Tested before the timeout, so a download that finishes in the last frame still counts.
  if (www_ && www_->IsDone()) {
    if (www_->Error().empty()) error_.reset();
    else error_ = www_->Error();
    return true;
  }
  if (timeSpent_ > timeOut) {
    Release();
    // The defaults allow nine attempts of about 3 seconds each.
    if (retries_ >= maxRetries) {
      error_ = "Timed out";
      return true;
    }
    timeSpent_ = 0.0f;
    ++retries_;
    www_ = engine::LegacyDownload::Start(engine::NetworkService::Current(), url_);
    return false;
  }
  return false;
}

std::span<const std::uint8_t> ExtendedWWW::Bytes() const {
  // Empty after the final timeout, which released the download.
  if (!www_) return {};
  return www_->Bytes();
}

}  // namespace QZCommon
