#include "framework/data/QZBaseWWWRequester.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"
#include "framework/data/QZBaseWWWRequestInternal.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base::WWWSupport::Services {

QZBaseWWWRequester* QZBaseWWWRequester::Instance() {
  return engine::PersistentSingleton<QZBaseWWWRequester>::Instance("QZBaseWWWRequester");
}

// The legacy runner's lines carry their address on a line of its own and end in a line break.
void QZBaseWWWRequester::Log(const std::string& message) { QZLogger::Log(requesterLogTag, message + "\n"); }

QZBaseWWWRequester::QZBaseWWWRequester() : core_(*this, ConcurentRequestsCount, &QZBaseWWWRequester::Log, "\n ") {}

QZBaseWWWRequester::~QZBaseWWWRequester() = default;

void QZBaseWWWRequester::StartRequest(std::shared_ptr<QZBaseWWWRequestInternal> request) { core_.Start(std::move(request)); }

void QZBaseWWWRequester::StartRequestRecall(std::shared_ptr<QZBaseWWWRequestInternal> request) {
  core_.Recall(std::move(request));
}

void QZBaseWWWRequester::StopRequest(QZBaseWWWRequestInternal& request) { core_.Stop(request); }

void QZBaseWWWRequester::TryStartNextPendingRequest() { core_.TryStartNextPending(); }

void QZBaseWWWRequester::HandleOnRequestDone(QZBaseWWWRequestInternal& request) { core_.Done(request); }

size_t QZBaseWWWRequester::RunningCount() const { return core_.RunningCount(); }

size_t QZBaseWWWRequester::PendingCount() const { return core_.PendingCount(); }

void QZBaseWWWRequester::OnDestroy() { core_.AbandonAll(); }

}  // namespace QZ::Base::WWWSupport::Services
