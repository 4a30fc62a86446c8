#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class HttpMulti;
class HttpService;
class WebRequest;

// The legacy download object: a GET of an address that starts when made. "file://" addresses
// are read from the disk and complete on the next Poll; http and https go through a WebRequest.
// Same threading rules as WebRequest: main thread, except Dispose and destruction.
class LegacyDownload {
 public:
  static constexpr const char* kFileScheme = "file://";

  static std::shared_ptr<LegacyDownload> Start(HttpService& service, std::string url);
  ~LegacyDownload();
  LegacyDownload(const LegacyDownload&) = delete;
  LegacyDownload& operator=(const LegacyDownload&) = delete;

  const std::string& Url() const { return url_; }
  bool IsDone() const;
  // Download progress: below 1 until done, 1 once the data is all there.
  float Progress() const;
  // Empty on success; the transport error, the status line of an HTTP error, or the file error.
  const std::string& Error() const;
  // Status of an HTTP reply; 0 for files.
  long ResponseCode() const;
  std::span<const std::uint8_t> Bytes() const;
  const std::string& Text() const;

  void Dispose();

  // The file path of a "file://" address, taken as it stands (not unescaped):
  // "file:///a/b" and "file://localhost/a/b" give "/a/b".
  static std::filesystem::path FilePathOf(const std::string& url);

 private:
  friend class HttpMulti;
  explicit LegacyDownload(std::string url);

  // Called by HttpMulti under its lock.
  void CompleteFileRead();
  void AbortFileRead();

  std::string url_;
  std::shared_ptr<WebRequest> request_;
  std::shared_ptr<HttpMulti> multi_;
  bool fileDone_ = false;
  bool disposed_ = false;
  std::string fileError_;
  std::string fileData_;
};

}  // namespace engine
