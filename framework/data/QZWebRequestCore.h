#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/data/QZRequestRunnerCore.h"
#include "framework/data/QZWebRequestInternal.h"

namespace QZ::WebRequest::Core {

// The request runner: a hidden object "QZWebRequestCore", kept across scene loads, that runs at most
// ConcurrentRequestsCount requests at once and queues the rest, oldest first. Main thread only.
class QZWebRequestCore : public engine::Component {
  ENGINE_TYPE(QZWebRequestCore, engine::Component)

 public:
  static constexpr int ConcurrentRequestsCount = 6;
  inline static const std::string requestLogTag = "<color=teal>QZWebRequestCore</color>";

  QZWebRequestCore();

  // The live runner, created with its object when there is none.
  static QZWebRequestCore* Instance();

  void StartRequest(std::shared_ptr<QZWebRequestInternal> request);
  void StartRequestRecall(std::shared_ptr<QZWebRequestInternal> request);
  void StopRequest(QZWebRequestInternal& request);
  void TryStartNextPendingRequest();
  void HandleOnRequestDone(QZWebRequestInternal& request);

  size_t RunningCount() const { return core_.RunningCount(); }
  size_t PendingCount() const { return core_.PendingCount(); }
  bool IsRunning(const QZWebRequestInternal& request) const { return core_.IsRunning(request); }
  bool IsPending(const QZWebRequestInternal& request) const { return core_.IsPending(request); }

  bool IsBehaviour() const override { return false; }
  void OnDestroy() override;

 private:
  Base::QZRequestRunnerCore<QZWebRequestInternal> core_;
};

}  // namespace QZ::WebRequest::Core
