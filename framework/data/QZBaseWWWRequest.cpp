#include "framework/data/QZBaseWWWRequest.h"

namespace QZ::Base::WWWSupport {

QZBaseWWWRequest::QZBaseWWWRequest(std::string url, bool autoStart)
    : internalRequest(std::make_shared<Internal>(std::move(url))) {
  std::weak_ptr<Relay> relay = relay_;
  internalRequest->SetCompanion(relay_);
  internalRequest->OnRequestDone().Add([relay] {
    if (auto live = relay.lock()) live->Raise();
  });
  if (autoStart) StartRequest();
}

void QZBaseWWWRequest::RiseOnRequestDone() { relay_->Raise(); }

bool QZBaseWWWRequest::HasError() const {
  const auto& download = internalRequest->RequestWWW();
  return !download || !download->Error().empty();
}

}  // namespace QZ::Base::WWWSupport
