#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/LegacyDownload.h"
#include "framework/core/Action.h"
#include "framework/data/QZBaseWWWRequestState.h"
#include "framework/data/QZBaseWWWRequester.h"

namespace QZ::Base::WWWSupport::Services {

// The record that the legacy runner drives for one QZBaseWWWRequest handle. Main thread only.
// The download object is disposed (off the main thread) when the record is stopped, recalled or
// given up after its last time-out, and when the record itself goes; after a normal completion it
// stays, so the caller can read the reply.
class QZBaseWWWRequester::QZBaseWWWRequestInternal
    : public std::enable_shared_from_this<QZBaseWWWRequester::QZBaseWWWRequestInternal> {
 public:
  static constexpr double RequestTimeout = 8.0;
  static constexpr int RequestRecallLimit = 3;

  explicit QZBaseWWWRequestInternal(std::string url);
  ~QZBaseWWWRequestInternal();
  QZBaseWWWRequestInternal(const QZBaseWWWRequestInternal&) = delete;
  QZBaseWWWRequestInternal& operator=(const QZBaseWWWRequestInternal&) = delete;

  const std::string& RequestUrl() const { return requestUrl; }
  const std::shared_ptr<engine::LegacyDownload>& RequestWWW() const { return requestWWW; }
  QZBaseWWWRequestState RequestState() const { return requestState; }
  int RequestRecallCount() const { return requestRecallCount; }

  // Raised once, when the download completes or is given up; a stop raises nothing. The
  // subscribers are dropped afterwards.
  Action<>& OnRequestDone() { return onRequestDone; }

  void StartRequest();
  void StopRequest();
  void StartRequestRecall();
  void HandleRequestTimeout();
  void DisposeRequest();
  static engine::Routine RequestRoutine(std::shared_ptr<QZBaseWWWRequestInternal> self);

  bool AssertState(QZBaseWWWRequestState state) const { return requestState == state; }
  bool AssertRecallCountBelowLimit() const { return requestRecallCount < RequestRecallLimit; }
  bool IsTimeout() const { return requestState == QZBaseWWWRequestState::Timeout; }

  // The handle's subscribers: kept alive while the request is pending or running, so they are
  // reached even when the caller let go of every handle, and dropped once nothing can report.
  void SetCompanion(std::weak_ptr<Action<>> companion) { companion_ = std::move(companion); }
  // The runner is going away with the run: nothing will report any more.
  void Abandon() { ReleaseSubscribers(); }

 private:
  void Finish();
  void ReleaseSubscribers();

  QZBaseWWWRequestState requestState = QZBaseWWWRequestState::None;
  std::string requestUrl;
  std::shared_ptr<engine::LegacyDownload> requestWWW;
  int requestRecallCount = 0;
  Action<> onRequestDone;
  std::weak_ptr<Action<>> companion_;
  std::shared_ptr<Action<>> heldCompanion_;
};

}  // namespace QZ::Base::WWWSupport::Services
