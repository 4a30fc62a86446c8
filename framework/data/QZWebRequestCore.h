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
#include "framework/data/QZWebRequestInternal.h"

namespace QZ::WebRequest::Core {

// The request runner: a hidden object "QZWebRequestCore", kept across scene loads, that runs at most
// ConcurrentRequestsCount requests at once and queues the rest, oldest first. Main thread only.
class QZWebRequestCore : public engine::Component {
  ENGINE_TYPE(QZWebRequestCore, engine::Component)

 public:
  static constexpr int ConcurrentRequestsCount = 6;
  inline static const std::string requestLogTag = "<color=teal>QZWebRequestCore</color>";

  // The live runner, created with its object when there is none.
  static QZWebRequestCore* Instance();

  void StartRequest(std::shared_ptr<QZWebRequestInternal> request);
  void StartRequestRecall(std::shared_ptr<QZWebRequestInternal> request);
  void StopRequest(QZWebRequestInternal& request);
  void TryStartNextPendingRequest();
  void HandleOnRequestDone(QZWebRequestInternal& request);

  size_t RunningCount() const { return _requestRunningDict.size(); }
  size_t PendingCount() const { return _requestQueueList.size(); }
  bool IsRunning(const QZWebRequestInternal& request) const;
  bool IsPending(const QZWebRequestInternal& request) const;

  bool IsBehaviour() const override { return false; }
  void OnDestroy() override;

 private:
  struct Running {
    std::shared_ptr<QZWebRequestInternal> request;
    engine::RoutineHandle routine;
  };
  struct Instances : engine::WorldService {
    engine::Ref<QZWebRequestCore> runner;
  };

  std::vector<Running>::iterator FindRunning(const QZWebRequestInternal& request);

  std::deque<std::shared_ptr<QZWebRequestInternal>> _requestQueueList;
  std::vector<Running> _requestRunningDict;
};

}  // namespace QZ::WebRequest::Core
