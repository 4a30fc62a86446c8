#include "framework/data/QZWebRequestInternal.h"

#include "engine/loop/Clock.h"
#include "engine/net/NetworkService.h"
#include "engine/serial/StringUtil.h"
#include "framework/data/QZWebRequestCore.h"
#include "framework/data/RequestDisposer.h"
#include "framework/data/RequestStallWatch.h"
#include "framework/logging/QZLogger.h"

namespace QZ::WebRequest::Core {
namespace {

bool MethodSendsBody(const std::string& method) { return method == "POST" || method == "PUT" || method == "PATCH"; }

}  // namespace

QZWebRequestInternal::QZWebRequestInternal(std::shared_ptr<engine::WebRequest> customRequestConfiguration,
                                           std::string customData, std::string url)
    : requestUrl_(std::move(url)), webRequest_(std::move(customRequestConfiguration)) {
  if (!engine::StringUtil::Trim(customData).empty()) customData_ = std::move(customData);
}

QZWebRequestInternal::~QZWebRequestInternal() {
  // The run may be ending, so the thread service is not asked; an engine request may be
  // disposed on the main thread.
  if (webRequest_) webRequest_->Dispose();
}

void QZWebRequestInternal::StartRequest() {
  if (requestState_ != QZWebRequestState::None) return;
  requestState_ = QZWebRequestState::Pending;
  heldCompanion_ = companion_.lock();
  QZWebRequestCore::Instance()->StartRequest(shared_from_this());
}

void QZWebRequestInternal::StopRequest() {
  if (requestState_ != QZWebRequestState::Pending && requestState_ != QZWebRequestState::Running) return;
  requestState_ = QZWebRequestState::Cancelled;
  auto keepAlive = shared_from_this();
  QZWebRequestCore::Instance()->StopRequest(*this);
  DisposeRequest();
  ReleaseSubscribers();
}

void QZWebRequestInternal::StartRequestRecall() {
  ++requestRecallCount_;
  requestState_ = QZWebRequestState::Pending;
  DisposeRequest();
  QZWebRequestCore::Instance()->StartRequestRecall(shared_from_this());
}

void QZWebRequestInternal::HandleRequestTimeout() {
  if (requestRecallCount_ < RequestRecallLimit) {
    StartRequestRecall();
    return;
  }
  DisposeRequest();
  Finish();
}

void QZWebRequestInternal::DisposeRequest() { Base::RequestDisposer::DisposeAsync(std::move(webRequest_)); }

void QZWebRequestInternal::Finish() {
  auto keepAlive = shared_from_this();
  onRequestDone_.Invoke();
  ReleaseSubscribers();
}

void QZWebRequestInternal::ReleaseSubscribers() {
  onRequestDone_.Clear();
  if (auto handleSubscribers = companion_.lock()) handleSubscribers->Clear();
  heldCompanion_.reset();
}

std::shared_ptr<engine::WebRequest> QZWebRequestInternal::MakeEngineRequest() const {
  if (!configuration_) {
    auto request = engine::WebRequest::Get(requestUrl_);
    request->SetConnectTimeout(RequestConnectTimeout);
    request->SetLowSpeedTimeout(RequestLowSpeedTimeout);
    return request;
  }
  // A recall sends what the caller configured, not a plain GET in its place.
  auto request = engine::WebRequest::Create(configuration_->method, requestUrl_);
  for (const auto& [name, value] : configuration_->headers.Entries()) request->SetRequestHeader(name, value);
  if (configuration_->hasBody) request->SetUploadBody(configuration_->body, configuration_->contentType);
  request->SetTimeout(configuration_->timeout);
  return request;
}

void QZWebRequestInternal::SendEngineRequest() {
  if (!webRequest_) {
    webRequest_ = MakeEngineRequest();
  } else if (!configuration_) {
    configuration_ = Configuration{webRequest_->Method(), webRequest_->RequestHeaders(), webRequest_->UploadBody(),
                                   !webRequest_->UploadBody().empty() || MethodSendsBody(webRequest_->Method()),
                                   webRequest_->Timeout(), webRequest_->UploadContentType()};
    webRequest_->SetUrl(requestUrl_);
  }
  // A request that cannot go out still ends, as a network error, so nobody waits on it for ever.
  if (!webRequest_->SendWebRequest(engine::NetworkService::Current())) webRequest_->Abort();
}

bool QZWebRequestInternal::IsDone(float lastProgress) const {
  return webRequest_->IsNetworkError() || lastProgress >= 1.0f;
}

float QZWebRequestInternal::Progress() const {
  const float upload = webRequest_->UploadProgress();
  return upload < 1.0f ? upload : webRequest_->DownloadProgress();
}

void QZWebRequestInternal::LogCompletion() const {
  if (webRequest_->IsNetworkError() || webRequest_->IsHttpError()) {
    QZLogger::Log(requesterLogTag, "NetworkError | isNetworkError: " +
                                       std::string(webRequest_->IsNetworkError() ? "True" : "False") +
                                       "   isHttpError: " + (webRequest_->IsHttpError() ? "True" : "False"));
    return;
  }
  QZLogger::Log(requesterLogTag, "Response | " + std::to_string(webRequest_->ResponseCode()));
}

engine::Routine QZWebRequestInternal::RequestRoutine(std::shared_ptr<QZWebRequestInternal> self) {
  if (self->requestState_ != QZWebRequestState::Pending) co_return;
  self->requestState_ = QZWebRequestState::Running;
  self->SendEngineRequest();
  std::shared_ptr<engine::WebRequest> request = self->webRequest_;
  auto ended = engine::Until([request] { return request->IsDone(); });
  co_await ended;

  Base::RequestStallWatch watch(RequestTimeout);
  while (true) {
    if (self->IsDone(watch.LastProgress())) {
      self->requestState_ = QZWebRequestState::Completed;
      self->LogCompletion();
      self->Finish();
      co_return;
    }
    const auto step = watch.Observe(self->Progress(), engine::Time::deltaTime());
    if (step == Base::RequestStallWatch::Step::Stalled) {
      self->requestState_ = QZWebRequestState::Timeout;
      self->HandleRequestTimeout();
      co_return;
    }
    if (step == Base::RequestStallWatch::Step::Moved) self->requestState_ = QZWebRequestState::Running;
    co_await engine::NextFrame();
  }
}

}  // namespace QZ::WebRequest::Core
