#include "framework/data/QZWebRequestCore.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"
#include "framework/logging/QZLogger.h"

namespace QZ::WebRequest::Core {

QZWebRequestCore* QZWebRequestCore::Instance() {
  return engine::PersistentSingleton<QZWebRequestCore>::Instance("QZWebRequestCore");
}

QZWebRequestCore::QZWebRequestCore()
    : core_(*this, ConcurrentRequestsCount, [](const std::string& line) { QZLogger::Log(requestLogTag, line); }, " ") {}

void QZWebRequestCore::StartRequest(std::shared_ptr<QZWebRequestInternal> request) { core_.Start(std::move(request)); }

void QZWebRequestCore::StartRequestRecall(std::shared_ptr<QZWebRequestInternal> request) {
  core_.Recall(std::move(request));
}

void QZWebRequestCore::StopRequest(QZWebRequestInternal& request) { core_.Stop(request); }

void QZWebRequestCore::TryStartNextPendingRequest() { core_.TryStartNextPending(); }

void QZWebRequestCore::HandleOnRequestDone(QZWebRequestInternal& request) { core_.Done(request); }

void QZWebRequestCore::OnDestroy() { core_.AbandonAll(); }

}  // namespace QZ::WebRequest::Core
