#pragma once
#include <memory>
#include <string>

#include "engine/net/LegacyDownload.h"
#include "framework/core/Action.h"
#include "framework/data/QZBaseWWWRequestInternal.h"
#include "framework/data/QZBaseWWWRequestState.h"

namespace QZ::Base::WWWSupport {

// The caller's handle on one GET of the legacy runner. Copies share one request; a started request
// runs to its end even when every handle is gone. Main thread only.
class QZBaseWWWRequest {
 public:
  using Internal = Services::QZBaseWWWRequester::QZBaseWWWRequestInternal;

  QZBaseWWWRequest(std::string url, bool autoStart);

  void StartRequest() { internalRequest->StartRequest(); }
  void StopRequest() { internalRequest->StopRequest(); }

  bool IsCompleted() const { return RequestState() == QZBaseWWWRequestState::Completed; }
  // An error text on the download, or no download left (after a stop or the last time-out).
  bool HasError() const;

  QZBaseWWWRequestState RequestState() const { return internalRequest->RequestState(); }
  const std::string& RequestUrl() const { return internalRequest->RequestUrl(); }
  std::shared_ptr<engine::LegacyDownload> RequestWWW() const { return internalRequest->RequestWWW(); }

  // Raised once, when the download completes or is given up after its time-outs; a stop raises
  // nothing. The subscribers are dropped afterwards, so a callback may hold a copy of this handle
  // (of a request that is started: one never started keeps what its callbacks hold).
  Action<>& OnRequestDone() { return *onRequestDone_; }
  void RiseOnRequestDone();

  const std::shared_ptr<Internal>& InternalRequest() const { return internalRequest; }

 private:
  std::shared_ptr<Internal> internalRequest;
  std::shared_ptr<Action<>> onRequestDone_ = std::make_shared<Action<>>();
};

}  // namespace QZ::Base::WWWSupport
