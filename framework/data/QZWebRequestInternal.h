#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/WebRequest.h"
#include "framework/core/Action.h"
#include "framework/data/QZWebRequestState.h"

namespace QZ::WebRequest::Core {

// The record that the request runner drives for one QZWebRequest handle: the address, the engine
// request, the state and the recall count. Main thread only.
//
// The engine request is disposed (off the main thread) when the record is stopped, recalled or
// given up after its last time-out, and when the record itself goes; after a normal completion it
// stays, so the caller can read the reply.
class QZWebRequestInternal : public std::enable_shared_from_this<QZWebRequestInternal> {
 public:
  static constexpr double RequestTimeout = 8.0;
  static constexpr int RequestRecallLimit = 3;
  // Limits on the requests the runner makes itself, so that a peer that goes quiet ends the
  // transfer as a network error instead of holding it for ever.
  static constexpr int RequestConnectTimeout = 15;
  static constexpr int RequestLowSpeedTimeout = 30;
  inline static const std::string requesterLogTag = "<color=teal>QZWebRequestInternal</color>";

  // `customRequestConfiguration` may be none: the runner then sends a plain GET of the address.
  QZWebRequestInternal(std::shared_ptr<engine::WebRequest> customRequestConfiguration, std::string customData,
                       std::string url);
  ~QZWebRequestInternal();
  QZWebRequestInternal(const QZWebRequestInternal&) = delete;
  QZWebRequestInternal& operator=(const QZWebRequestInternal&) = delete;

  const std::string& RequestUrl() const { return requestUrl_; }
  const std::shared_ptr<engine::WebRequest>& WebRequest() const { return webRequest_; }
  // None when the caller attached nothing or only blanks.
  const std::optional<std::string>& CustomData() const { return customData_; }
  QZWebRequestState RequestState() const { return requestState_; }
  int RequestRecallCount() const { return requestRecallCount_; }

  // Raised once, when the request completes or is given up; a stop raises nothing. The
  // subscribers are dropped afterwards, so a callback may hold on to its own request.
  Base::Action<>& OnRequestDone() { return onRequestDone_; }

  // Only from None: the request goes to the runner, which runs it or queues it.
  void StartRequest();
  // Only while Pending or Running: the request is cancelled silently.
  void StopRequest();
  void StartRequestRecall();
  void HandleRequestTimeout();
  void DisposeRequest();
  // Runs the request and watches it; started by the runner.
  static engine::Routine RequestRoutine(std::shared_ptr<QZWebRequestInternal> self);

  bool AssertState(QZWebRequestState state) const { return requestState_ == state; }
  bool AssertRecallCountBelowLimit() const { return requestRecallCount_ < RequestRecallLimit; }

  // The handle's subscribers: kept alive while the request is pending or running, so they are
  // reached even when the caller let go of every handle, and dropped once nothing can report.
  void SetCompanion(std::weak_ptr<Base::Action<>> companion) { companion_ = std::move(companion); }
  // The runner is going away with the run: nothing will report any more.
  void Abandon() { ReleaseSubscribers(); }

 private:
  // What a recall needs to send the same request again.
  struct Configuration {
    std::string method = "GET";
    engine::HttpHeaders headers;
    std::string body;
    bool hasBody = false;
    int timeout = 0;
    std::string contentType = "application/octet-stream";
  };

  void SendEngineRequest();
  std::shared_ptr<engine::WebRequest> MakeEngineRequest() const;
  bool IsDone(float lastProgress) const;
  float Progress() const;
  void LogCompletion() const;
  void Finish();
  void ReleaseSubscribers();

  std::string requestUrl_;
  std::shared_ptr<engine::WebRequest> webRequest_;
  std::optional<Configuration> configuration_;
  std::optional<std::string> customData_;
  QZWebRequestState requestState_ = QZWebRequestState::None;
  int requestRecallCount_ = 0;
  Base::Action<> onRequestDone_;
  std::weak_ptr<Base::Action<>> companion_;
  std::shared_ptr<Base::Action<>> heldCompanion_;
};

}  // namespace QZ::WebRequest::Core
