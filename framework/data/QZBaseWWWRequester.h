#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace QZ::Base::WWWSupport::Services {

// The legacy request runner on the engine's legacy download object: a hidden object
// "QZBaseWWWRequester", kept across scene loads, that runs at most ConcurentRequestsCount downloads
// at once and queues the rest, oldest first. Main thread only.
class QZBaseWWWRequester : public engine::Component {
  ENGINE_TYPE(QZBaseWWWRequester, engine::Component)

 public:
  class QZBaseWWWRequestInternal;

  static constexpr int ConcurentRequestsCount = 6;
  inline static const std::string requesterLogTag = "<color=lime>QZBaseWWWRequester</color>";

  // The live runner, created with its object when there is none.
  static QZBaseWWWRequester* Instance();

  void StartRequest(std::shared_ptr<QZBaseWWWRequestInternal> request);
  void StartRequestRecall(std::shared_ptr<QZBaseWWWRequestInternal> request);
  void StopRequest(QZBaseWWWRequestInternal& request);
  void TryStartNextPendingRequest();
  void HandleOnRequestDone(QZBaseWWWRequestInternal& request);

  size_t RunningCount() const { return requestRunningDict.size(); }
  size_t PendingCount() const { return requestPendingList.size(); }

  bool IsBehaviour() const override { return false; }
  void OnDestroy() override;

 private:
  struct Running {
    std::shared_ptr<QZBaseWWWRequestInternal> request;
    engine::RoutineHandle routine;
  };
  struct Instances : engine::WorldService {
    engine::Ref<QZBaseWWWRequester> runner;
  };

  std::vector<Running>::iterator FindRunning(const QZBaseWWWRequestInternal& request);
  static void Log(const std::string& message);

  std::deque<std::shared_ptr<QZBaseWWWRequestInternal>> requestPendingList;
  std::vector<Running> requestRunningDict;
};

}  // namespace QZ::Base::WWWSupport::Services
