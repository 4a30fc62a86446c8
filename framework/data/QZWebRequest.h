#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "framework/core/Action.h"
#include "framework/data/QZWebRequestInternal.h"
#include "framework/data/QZWebRequestState.h"

namespace QZ::WebRequest {

// The caller's handle on one request of the request runner. Copies share one request. A started
// request runs to its end even when every handle is gone; its record, and with it the engine
// request, is freed once the runner is done with it and no handle is left. Main thread only.
class QZWebRequest {
 public:
  QZWebRequest(std::string url, bool autoStart);
  // `customRequestConfiguration`: an engine request set up by the caller (method, headers, body);
  // its address is set to `url` when it goes out.
  QZWebRequest(std::shared_ptr<engine::WebRequest> customRequestConfiguration, std::string url, bool autoStart);
  QZWebRequest(std::shared_ptr<engine::WebRequest> customRequestConfiguration, std::string customData,
               std::string url, bool autoStart);

  void StartRequest() { _internalRequest->StartRequest(); }
  void StopRequest() { _internalRequest->StopRequest(); }

  bool IsCompleted() const { return RequestState() == Core::QZWebRequestState::Completed; }
  // An error text on the engine request, or no engine request left (after a stop or the last time-out).
  bool HasError() const;

  // The engine request with the reply, or none.
  std::shared_ptr<engine::WebRequest> Request() const { return _internalRequest->WebRequest(); }
  Core::QZWebRequestState RequestState() const { return _internalRequest->RequestState(); }
  const std::string& RequestUrl() const { return _internalRequest->RequestUrl(); }
  const std::optional<std::string>& CustomData() const { return _internalRequest->CustomData(); }

  // Raised once, when the request completes or is given up after its time-outs; a stop raises
  // nothing. The subscribers are dropped afterwards, so a callback may hold a copy of this handle
  // (of a request that is started: one never started keeps what its callbacks hold).
  Base::Action<>& OnRequestDone() { return *onRequestDone_; }
  void RaiseOnRequestDone();

  // The record the runner drives.
  const std::shared_ptr<Core::QZWebRequestInternal>& Internal() const { return _internalRequest; }

 private:
  std::shared_ptr<Core::QZWebRequestInternal> _internalRequest;
  std::shared_ptr<Base::Action<>> onRequestDone_ = std::make_shared<Base::Action<>>();
};

}  // namespace QZ::WebRequest
