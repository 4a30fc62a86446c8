#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/HttpHeaders.h"

typedef void CURL;
struct curl_slist;

namespace engine {

class HttpMulti;
class HttpService;

// One HTTP request with a raw upload body and a buffered download, run by an HttpService.
// Everything observable changes inside HttpService::Poll (or at once for Abort); nothing
// calls back. Peers are verified (TLS peer and host), redirects are followed over http and
// https only, and a peer that goes quiet ends the request as a network error: after the
// connect time-out, or when fewer than 1 byte/s arrives for the low-speed time.
//
// Main thread only, except Dispose and destruction, which may happen on any thread once the
// caller has let go of the request. Destroying an in-flight request aborts it.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr int kDefaultConnectTimeoutSeconds = 15;
  static constexpr int kDefaultLowSpeedSeconds = 30;
  static constexpr long kMaxRedirects = 10;
  static constexpr const char* kAbortedError = "Request aborted";

  static std::shared_ptr<WebRequest> Create(std::string method, std::string url);
  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Configuration: only before sending (afterwards a change is refused and logged).
  const std::string& Method() const { return method_; }
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url);
  // False (and nothing set) for a name that is not a token or a value with a line break.
  bool SetRequestHeader(std::string_view name, std::string_view value);
  std::optional<std::string> GetRequestHeader(std::string_view name) const { return requestHeaders_.Get(name); }
  const HttpHeaders& RequestHeaders() const { return requestHeaders_; }
  // The content type goes out as "Content-Type" unless that header is set explicitly;
  // an empty one sends none.
  void SetUploadBody(std::string body, std::string contentType = "application/octet-stream");
  const std::string& UploadBody() const { return uploadBody_; }
  const std::string& UploadContentType() const { return uploadContentType_; }
  // Whole-request limit in seconds; 0 is none.
  void SetTimeout(int seconds);
  int Timeout() const { return timeoutSeconds_; }
  void SetConnectTimeout(int seconds);
  void SetLowSpeedTimeout(int seconds);

  // Starts the transfer on the next Poll. False (and logged) when already sent or aborted.
  bool SendWebRequest(HttpService& service);

  bool IsSent() const { return state_ != State::Created; }
  bool IsDone() const { return state_ == State::Done; }
  // Below 1 until the body (or, without one, the request) has gone out, then 1.
  float UploadProgress() const { return uploadProgress_; }
  // Below 1 until done; the share of a known length on the way. 1 once a reply has completed.
  float DownloadProgress() const { return downloadProgress_; }

  // Status of the final reply; 0 until its status line arrives.
  long ResponseCode() const { return responseCode_; }
  const HttpHeaders& ResponseHeaders() const { return responseHeaders_; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const { return responseHeaders_.Get(name); }
  // The transport error text, or the status line (e.g. "HTTP/1.1 500 Internal Server Error") for
  // a status of 400 or more; empty otherwise.
  const std::string& Error() const { return error_; }
  bool IsNetworkError() const { return networkError_; }
  bool IsHttpError() const { return httpError_; }

  std::span<const std::uint8_t> Bytes() const;
  const std::string& Text() const { return body_; }

  // Ends an unfinished request at once: done, a network error, error "Request aborted".
  void Abort();
  // Aborts when unfinished and frees the transfer and the downloaded data.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  friend class HttpMulti;
  friend class HttpService;
  enum class State { Created, InFlight, Done };

  WebRequest(std::string method, std::string url);

  bool CanConfigure(std::string_view what) const;
  bool Prepare(const std::shared_ptr<HttpMulti>& multi);
  void ConfigureMethodAndBody();
  void ConfigureHeaders();
  void ConfigureLimits();
  void ReleaseTransfer();

  // Called by HttpMulti under its lock.
  CURL* Easy() const { return easy_; }
  void UpdateProgress();
  void Complete(int curlResult);
  void EndAborted();

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  void ReadHeaderLine(std::string_view line);

  std::string method_;
  std::string url_;
  HttpHeaders requestHeaders_;
  std::string uploadBody_;
  std::string uploadContentType_;
  bool hasUploadBody_ = false;
  int timeoutSeconds_ = 0;
  int connectTimeoutSeconds_ = kDefaultConnectTimeoutSeconds;
  int lowSpeedSeconds_ = kDefaultLowSpeedSeconds;

  State state_ = State::Created;
  bool disposed_ = false;
  float uploadProgress_ = 0.0f;
  float downloadProgress_ = 0.0f;
  long responseCode_ = 0;
  std::string statusLine_;
  HttpHeaders responseHeaders_;
  std::string error_;
  bool networkError_ = false;
  bool httpError_ = false;
  std::string body_;

  std::shared_ptr<HttpMulti> multi_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  std::unique_ptr<char[]> errorBuffer_;
};

}  // namespace engine
