#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/data/QZRequestRunnerCore.h"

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

  QZBaseWWWRequester();
  ~QZBaseWWWRequester() override;

  // The live runner, created with its object when there is none.
  static QZBaseWWWRequester* Instance();

  void StartRequest(std::shared_ptr<QZBaseWWWRequestInternal> request);
  void StartRequestRecall(std::shared_ptr<QZBaseWWWRequestInternal> request);
  void StopRequest(QZBaseWWWRequestInternal& request);
  void TryStartNextPendingRequest();
  void HandleOnRequestDone(QZBaseWWWRequestInternal& request);

  size_t RunningCount() const;
  size_t PendingCount() const;

  bool IsBehaviour() const override { return false; }
  void OnDestroy() override;

 private:
  static void Log(const std::string& message);

  // The request type is complete only in the source, so the core's work is instantiated there.
  QZ::Base::QZRequestRunnerCore<QZBaseWWWRequestInternal> core_;
};

}  // namespace QZ::Base::WWWSupport::Services
