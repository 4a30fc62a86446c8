#include "framework/data/QZWebRequest.h"

namespace QZ::WebRequest {

QZWebRequest::QZWebRequest(std::string url, bool autoStart) : QZWebRequest(nullptr, std::string(), std::move(url), autoStart) {}

QZWebRequest::QZWebRequest(std::shared_ptr<engine::WebRequest> customRequestConfiguration, std::string url,
                           bool autoStart)
    : QZWebRequest(std::move(customRequestConfiguration), std::string(), std::move(url), autoStart) {}

QZWebRequest::QZWebRequest(std::shared_ptr<engine::WebRequest> customRequestConfiguration, std::string customData,
                           std::string url, bool autoStart)
    : _internalRequest(std::make_shared<Core::QZWebRequestInternal>(std::move(customRequestConfiguration),
                                                                    std::move(customData), std::move(url))) {
  std::weak_ptr<Base::Action<>> subscribers = onRequestDone_;
  _internalRequest->SetCompanion(subscribers);
  // The relay: the record reports, the handle's subscribers hear it.
  _internalRequest->OnRequestDone().Add([subscribers] {
    if (auto live = subscribers.lock()) live->Invoke();
  });
  if (autoStart) StartRequest();
}

void QZWebRequest::RaiseOnRequestDone() { onRequestDone_->Invoke(); }

bool QZWebRequest::HasError() const {
  const auto& request = _internalRequest->WebRequest();
  return !request || !request->Error().empty();
}

}  // namespace QZ::WebRequest
