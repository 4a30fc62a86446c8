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
  std::weak_ptr<Relay> relay = relay_;
  _internalRequest->SetCompanion(relay_);
  _internalRequest->OnRequestDone().Add([relay] {
    if (auto live = relay.lock()) live->Raise();
  });
  if (autoStart) StartRequest();
}

void QZWebRequest::RaiseOnRequestDone() { relay_->Raise(); }

bool QZWebRequest::HasError() const {
  const auto& request = _internalRequest->WebRequest();
  return !request || !request->Error().empty();
}

}  // namespace QZ::WebRequest
