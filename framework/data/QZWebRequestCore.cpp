#include "framework/data/QZWebRequestCore.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/core/deploy/DataServiceAddress.h"
#include "framework/diagnostics/QZLogger.h"

namespace QZ::WebRequest::Core {

// Addresses are logged without their query, which can carry tokens.
using Deploy::DataServiceAddress;

QZWebRequestCore* QZWebRequestCore::Instance() {
  engine::World& world = engine::World::Current();
  auto& instances = world.Service<Instances>();
  if (QZWebRequestCore* live = instances.runner.Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create("QZWebRequestCore");
  world.DontDestroyOnLoad(object);
  instances.runner = object->AddComponent<QZWebRequestCore>();
  instances.runner->_requestRunningDict.reserve(ConcurrentRequestsCount);
  return instances.runner.Get();
}

void QZWebRequestCore::StartRequest(std::shared_ptr<QZWebRequestInternal> request) {
  if (!request) return;
  if (static_cast<int>(_requestRunningDict.size()) >= ConcurrentRequestsCount) {
    QZLogger::Log(requestLogTag,
                  "Adding a request to the pending list. Url: " + DataServiceAddress::ForLog(request->RequestUrl()));
    _requestQueueList.push_back(std::move(request));
    return;
  }
  QZLogger::Log(requestLogTag, "Starting request. Url: " + DataServiceAddress::ForLog(request->RequestUrl()));
  QZWebRequestInternal* record = request.get();
  const engine::RoutineHandle routine = StartRoutine(QZWebRequestInternal::RequestRoutine(request));
  _requestRunningDict.push_back({request, routine});
  record->OnRequestDone().Add(Base::Callback<>(this, [this, record] { HandleOnRequestDone(*record); }));
}

void QZWebRequestCore::StartRequestRecall(std::shared_ptr<QZWebRequestInternal> request) {
  if (!request) return;
  QZLogger::Log(requestLogTag, "Recalling request. Url: " + DataServiceAddress::ForLog(request->RequestUrl()));
  if (auto running = FindRunning(*request); running != _requestRunningDict.end()) {
    StopRoutine(running->routine);
    _requestRunningDict.erase(running);
  }
  const engine::RoutineHandle routine = StartRoutine(QZWebRequestInternal::RequestRoutine(request));
  _requestRunningDict.push_back({std::move(request), routine});
}

void QZWebRequestCore::StopRequest(QZWebRequestInternal& request) {
  QZLogger::Log(requestLogTag, "Stopping request. Url: " + DataServiceAddress::ForLog(request.RequestUrl()));
  if (auto running = FindRunning(request); running != _requestRunningDict.end()) {
    StopRoutine(running->routine);
    _requestRunningDict.erase(running);
    // The freed place goes to the oldest pending request at once.
    TryStartNextPendingRequest();
    return;
  }
  std::erase_if(_requestQueueList, [&request](const auto& pending) { return pending.get() == &request; });
}

void QZWebRequestCore::TryStartNextPendingRequest() {
  if (_requestQueueList.empty()) return;
  QZLogger::Log(requestLogTag, "Starting next pending request");
  std::shared_ptr<QZWebRequestInternal> next = std::move(_requestQueueList.front());
  _requestQueueList.pop_front();
  StartRequest(std::move(next));
}

void QZWebRequestCore::HandleOnRequestDone(QZWebRequestInternal& request) {
  QZLogger::Log(requestLogTag, "Request completed. Url: " + DataServiceAddress::ForLog(request.RequestUrl()));
  if (auto running = FindRunning(request); running != _requestRunningDict.end()) _requestRunningDict.erase(running);
  std::erase_if(_requestQueueList, [&request](const auto& pending) { return pending.get() == &request; });
  TryStartNextPendingRequest();
}

bool QZWebRequestCore::IsRunning(const QZWebRequestInternal& request) const {
  return std::any_of(_requestRunningDict.begin(), _requestRunningDict.end(),
                     [&request](const Running& running) { return running.request.get() == &request; });
}

bool QZWebRequestCore::IsPending(const QZWebRequestInternal& request) const {
  return std::any_of(_requestQueueList.begin(), _requestQueueList.end(),
                     [&request](const auto& pending) { return pending.get() == &request; });
}

std::vector<QZWebRequestCore::Running>::iterator QZWebRequestCore::FindRunning(const QZWebRequestInternal& request) {
  return std::find_if(_requestRunningDict.begin(), _requestRunningDict.end(),
                      [&request](const Running& running) { return running.request.get() == &request; });
}

void QZWebRequestCore::OnDestroy() {
  for (auto& running : _requestRunningDict) running.request->Abandon();
  for (auto& pending : _requestQueueList) pending->Abandon();
  _requestRunningDict.clear();
  _requestQueueList.clear();
}

}  // namespace QZ::WebRequest::Core
