#include "framework/data/QZBaseWWWRequest.h"

namespace QZ::Base::WWWSupport {

QZBaseWWWRequest::QZBaseWWWRequest(std::string url, bool autoStart)
    : internalRequest(std::make_shared<Internal>(std::move(url))) {
  std::weak_ptr<Action<>> subscribers = onRequestDone_;
  internalRequest->SetCompanion(subscribers);
  // The relay: the record reports, the handle's subscribers hear it.
  internalRequest->OnRequestDone().Add([subscribers] {
    if (auto live = subscribers.lock()) live->Invoke();
  });
  if (autoStart) StartRequest();
}

void QZBaseWWWRequest::RiseOnRequestDone() { onRequestDone_->Invoke(); }

bool QZBaseWWWRequest::HasError() const {
  const auto& download = internalRequest->RequestWWW();
  return !download || !download->Error().empty();
}

}  // namespace QZ::Base::WWWSupport
