#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {
class LegacyDownload;
}

namespace QZCommon {

// A download that restarts itself after timeOut seconds (frame time) without completion, at most
// maxRetries times, and then reports "Timed out". The owner polls isDone once per frame.
class ExtendedWWW {
 public:
  explicit ExtendedWWW(std::string url);
  ~ExtendedWWW();
  ExtendedWWW(const ExtendedWWW&) = delete;
  ExtendedWWW& operator=(const ExtendedWWW&) = delete;

  bool isDone();
  // None on success or while running.
  const std::optional<std::string>& Error() const { return error_; }
  std::span<const std::uint8_t> Bytes() const;
  int Retries() const { return retries_; }

  float timeOut = 3.0f;
  int maxRetries = 8;

 private:
  void Release();

  std::shared_ptr<engine::LegacyDownload> www_;
  float timeSpent_ = 0.0f;
  std::optional<std::string> error_;
  int retries_ = 0;
  std::string url_;
};

}  // namespace QZCommon
