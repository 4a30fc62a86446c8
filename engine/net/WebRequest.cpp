/*
 * Carries one HTTP request from set-up to result. It is configured while Created; Prepare turns
 * the settings into a curl easy handle and registers the request with HttpMulti; curl's callbacks
 * then collect headers and body until Complete or EndAborted sets Done. The easy handle, header
 * list and error buffer live on until Dispose. Once the request is sent, the multi's lock settles
 * whether an abort or a completion comes first.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/HttpMulti.h"
#include "engine/net/HttpService.h"

namespace engine {
namespace {

const float kBelowOne = std::nextafter(1.0f, 0.0f);

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Queries can carry tokens; logs get the address without them.
std::string ForLog(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

float Share(curl_off_t part, curl_off_t whole) {
  if (whole <= 0) return 0.0f;
  if (part >= whole) return 1.0f;
  // Rounding to float can reach 1 too early: 99999999 of 100000000 would become 1.0f without the
  // cap.
  return std::min(static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)), kBelowOne);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(method), std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Create("GET", std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto request = Create("POST", std::move(url));
  request->SetUploadBody(std::move(body), std::move(contentType));
  return request;
}

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() { Dispose(); }

// Settings are read once, in Prepare, so a later change would have no effect. Curl also reads
// uploadBody_ in place, and replacing it during a transfer would leave curl with a dangling
// pointer.
bool WebRequest::CanConfigure(std::string_view what) const {
  if (state_ == State::Created && !disposed_) return true;
  Log::Error("Cannot change the " + std::string(what) + " of a web request once it was sent: " + ForLog(url_));
  return false;
}

void WebRequest::SetUrl(std::string url) {
  if (CanConfigure("address")) url_ = std::move(url);
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (!CanConfigure("headers")) return false;
  // The value is left out of the log: headers carry credentials.
  if (!HttpHeaders::IsValidName(name) || !HttpHeaders::IsValidValue(value)) {
    Log::Error("Refused a malformed HTTP header \"" + std::string(name) + "\" for " + ForLog(url_));
    return false;
  }
  requestHeaders_.Set(name, value);
  return true;
}

void WebRequest::SetUploadBody(std::string body, std::string contentType) {
  if (!CanConfigure("upload body")) return;
  uploadBody_ = std::move(body);
  uploadContentType_ = std::move(contentType);
  // A separate flag, because a body that was set but is empty still counts as a body.
  hasUploadBody_ = true;
}

void WebRequest::SetTimeout(int seconds) {
  if (CanConfigure("time-out")) timeoutSeconds_ = std::max(0, seconds);
}

void WebRequest::SetConnectTimeout(int seconds) {
  if (CanConfigure("connect time-out")) connectTimeoutSeconds_ = std::max(0, seconds);
}

void WebRequest::SetLowSpeedTimeout(int seconds) {
  if (CanConfigure("low-speed time-out")) lowSpeedSeconds_ = std::max(0, seconds);
}

// The object must be owned by a shared_ptr, as Create ensures. Sending does not keep it alive:
// HttpMulti holds a raw pointer, so dropping the last reference aborts the transfer.
bool WebRequest::SendWebRequest(HttpService& service) { return service.Send(shared_from_this()); }

std::span<const std::uint8_t> WebRequest::Bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

void WebRequest::Abort() {
  if (state_ == State::Done) return;
  if (state_ == State::Created) {
    EndAborted();
    return;
  }
  // If Perform completes the request first, Cancel finds no entry and the completed result stands.
  multi_->Cancel(*this);
}

void WebRequest::Dispose() {
  if (disposed_) return;
  // Once sent, only the multi handle's lock may decide whether the request is still running:
  // Dispose can come from another thread while the main thread polls.
  if (multi_) {
    multi_->Cancel(*this);
  } else if (state_ == State::Created) {
    EndAborted();
  }
  // Comes after Cancel, because an easy handle has to leave the multi handle before it is cleaned
  // up.
  ReleaseTransfer();
  std::string().swap(body_);
  disposed_ = true;
}

bool WebRequest::Prepare(const std::shared_ptr<HttpMulti>& multi) {
  if (disposed_ || state_ != State::Created) {
    Log::Error("Cannot send a web request that was sent, aborted or disposed: " + ForLog(url_));
    return false;
  }
  if (!HttpHeaders::IsValidName(method_)) {
    Log::Error("Cannot send a web request with the method \"" + method_ + "\": " + ForLog(url_));
    return false;
  }
  easy_ = curl_easy_init();
  if (!easy_) {
    Log::Error("Cannot create an HTTP transfer for " + ForLog(url_));
    return false;
  }
  // Curl writes its failure text here and needs the buffer until the handle is cleaned up. The
  // leading NUL lets Complete see that nothing was written.
  errorBuffer_ = std::make_unique<char[]>(CURL_ERROR_SIZE);
  errorBuffer_[0] = '\0';

  curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.get());
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects get the same limit as the first address, so a reply cannot lead curl to another kind
  // of scheme.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  ConfigureMethodAndBody();
  ConfigureHeaders();
  ConfigureLimits();

  // Both are set before Start, because another thread may poll and complete the request as soon as
  // Start releases the lock; setting InFlight afterwards could overwrite Done.
  multi_ = multi;
  state_ = State::InFlight;
  if (!multi->Start(*this)) {
    // Undoes the attempt completely, so the request can still be configured and sent through
    // another service.
    state_ = State::Created;
    multi_.reset();
    ReleaseTransfer();
    Log::Error("Cannot send a web request, the HTTP service is shut down: " + ForLog(url_));
    return false;
  }
  return true;
}

// Setting POSTFIELDS makes curl send a POST, so a PUT is a POST renamed through CUSTOMREQUEST. A
// DELETE without a body skips the body options and only changes the name.
void WebRequest::ConfigureMethodAndBody() {
  if (method_ == "HEAD") {
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    return;
  }
  if (method_ == "GET" && !hasUploadBody_) {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    return;
  }
  if (hasUploadBody_ || method_ == "POST" || method_ == "PUT" || method_ == "PATCH") {
    // The body stays alive in uploadBody_ for the whole transfer; it may hold zero bytes.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(uploadBody_.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, uploadBody_.data());
  }
  if (method_ != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method_.c_str());
}

void WebRequest::ConfigureHeaders() {
  const auto add = [this](const std::string& line) { headerList_ = curl_slist_append(headerList_, line.c_str()); };
  for (const auto& [name, value] : requestHeaders_.Entries()) {
    // curl drops "Name:" lines; "Name;" is how an empty value is sent.
    add(value.empty() ? name + ";" : name + ": " + value);
  }
  // The same test decides in ConfigureMethodAndBody whether a body is attached; the two must stay
  // in step.
  const bool sendsBody = hasUploadBody_ || method_ == "POST" || method_ == "PUT" || method_ == "PATCH";
  if (sendsBody && method_ != "HEAD" && !requestHeaders_.Has("Content-Type")) {
    // Without a type of ours, curl would claim a form body.
    add(uploadContentType_.empty() ? "Content-Type:" : "Content-Type: " + uploadContentType_);
  }
  // No waiting for "100 Continue" before a larger body.
  if (!requestHeaders_.Has("Expect")) add("Expect:");
  // Curl does not copy the list, so headerList_ keeps it until ReleaseTransfer.
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

void WebRequest::ConfigureLimits() {
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds_));
  // A value of 0 means no overall limit here, while for connecting it selects curl's own default.
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
  // The transfer fails once its speed stays below 1 byte per second for this long; 0 leaves the
  // check off.
  if (lowSpeedSeconds_ > 0) {
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds_));
  }
}

void WebRequest::ReleaseTransfer() {
  // The handle goes first, since it still refers to the list and the buffer. Nulling the pointers
  // lets the method run again without freeing twice.
  if (easy_) curl_easy_cleanup(easy_);
  easy_ = nullptr;
  if (headerList_) curl_slist_free_all(headerList_);
  headerList_ = nullptr;
  errorBuffer_.reset();
}

void WebRequest::UpdateProgress() {
  curl_off_t uploaded = 0, downloaded = 0, expected = -1;
  long requestSize = 0;
  curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &uploaded);
  curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &downloaded);
  curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  curl_easy_getinfo(easy_, CURLINFO_REQUEST_SIZE, &requestSize);

  // With no body to measure, the upload counts as finished once request bytes have gone out.
  if (uploadBody_.empty()) {
    uploadProgress_ = requestSize > 0 ? 1.0f : 0.0f;
  } else {
    uploadProgress_ = Share(uploaded, static_cast<curl_off_t>(uploadBody_.size()));
  }
  // Stays below 1 even when all bytes have arrived, because only Complete may report 1. An unknown
  // length stays at -1 and gives 0.
  downloadProgress_ = std::min(Share(downloaded, expected), kBelowOne);
}

void WebRequest::Complete(int curlResult) {
  UpdateProgress();
  long code = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
  // 0 means curl has no reply code, so one already read from a status line is kept.
  if (code > 0) responseCode_ = code;
  state_ = State::Done;

  if (curlResult != CURLE_OK) {
    networkError_ = true;
    const std::string_view detail = Trim(errorBuffer_ ? errorBuffer_.get() : "");
    error_ = detail.empty() ? curl_easy_strerror(static_cast<CURLcode>(curlResult)) : std::string(detail);
    return;
  }
  uploadProgress_ = 1.0f;
  downloadProgress_ = 1.0f;
  // To curl a 404 is a successful transfer, so error replies are recognised here. The body is
  // kept, and error_ becomes a line such as "HTTP/1.1 404 Not Found".
  if (responseCode_ >= 400) {
    httpError_ = true;
    error_ = statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_;
  }
}

// Makes no curl calls, so it also works for a request that was never sent; Dispose frees the
// handle later.
void WebRequest::EndAborted() {
  state_ = State::Done;
  networkError_ = true;
  httpError_ = false;
  error_ = kAbortedError;
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  // An exception must not pass through curl's C code, so it is turned into a return value.
  try {
    static_cast<WebRequest*>(self)->body_.append(data, bytes);
  } catch (...) {
    return 0;  // out of memory: curl ends the transfer with a write error
  }
  return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  try {
    static_cast<WebRequest*>(self)->ReadHeaderLine(std::string_view(data, bytes));
  } catch (...) {
    return 0;
  }
  return bytes;
}

void WebRequest::ReadHeaderLine(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return;
  if (line.starts_with("HTTP/")) {
    // Each reply (a redirect, an interim "100 Continue", the final one) starts afresh.
    statusLine_ = line;
    responseHeaders_.Clear();
    const auto space = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the space is at index 8, so the three characters from 9 give
    // 404.
    if (space != std::string_view::npos) responseCode_ = std::atol(std::string(line.substr(space + 1, 3)).c_str());
    return;
  }
  const auto colon = line.find(':');
  // Splits at the first colon, so later colons stay in the value; a line without a name is
  // ignored.
  if (colon == std::string_view::npos || colon == 0) return;
  responseHeaders_.Append(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

}  // namespace engine
