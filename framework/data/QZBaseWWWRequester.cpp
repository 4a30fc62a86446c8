#include "framework/data/QZBaseWWWRequester.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/core/deploy/DataServiceAddress.h"
#include "framework/data/QZBaseWWWRequestInternal.h"
#include "framework/diagnostics/QZLogger.h"

namespace QZ::Base::WWWSupport::Services {

// Addresses are logged without their query, which can carry tokens.
using Deploy::DataServiceAddress;

QZBaseWWWRequester* QZBaseWWWRequester::Instance() {
  engine::World& world = engine::World::Current();
  auto& instances = world.Service<Instances>();
  if (QZBaseWWWRequester* live = instances.runner.Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create("QZBaseWWWRequester");
  world.DontDestroyOnLoad(object);
  instances.runner = object->AddComponent<QZBaseWWWRequester>();
  instances.runner->requestRunningDict.reserve(ConcurentRequestsCount);
  return instances.runner.Get();
}

// The legacy runner's lines carry their address on a line of its own and end in a line break.
void QZBaseWWWRequester::Log(const std::string& message) { QZLogger::Log(requesterLogTag, message + "\n"); }

void QZBaseWWWRequester::StartRequest(std::shared_ptr<QZBaseWWWRequestInternal> request) {
  if (!request) return;
  if (static_cast<int>(requestRunningDict.size()) >= ConcurentRequestsCount) {
    Log("Adding a request to the pending list.\n Url: " + DataServiceAddress::ForLog(request->RequestUrl()));
    requestPendingList.push_back(std::move(request));
    return;
  }
  Log("Starting request.\n Url: " + DataServiceAddress::ForLog(request->RequestUrl()));
  QZBaseWWWRequestInternal* record = request.get();
  const engine::RoutineHandle routine = StartRoutine(QZBaseWWWRequestInternal::RequestRoutine(request));
  requestRunningDict.push_back({request, routine});
  record->OnRequestDone().Add(Callback<>(this, [this, record] { HandleOnRequestDone(*record); }));
}

void QZBaseWWWRequester::StartRequestRecall(std::shared_ptr<QZBaseWWWRequestInternal> request) {
  if (!request) return;
  Log("Recalling request.\n Url: " + DataServiceAddress::ForLog(request->RequestUrl()));
  if (auto running = FindRunning(*request); running != requestRunningDict.end()) {
    StopRoutine(running->routine);
    requestRunningDict.erase(running);
  }
  const engine::RoutineHandle routine = StartRoutine(QZBaseWWWRequestInternal::RequestRoutine(request));
  requestRunningDict.push_back({std::move(request), routine});
}

void QZBaseWWWRequester::StopRequest(QZBaseWWWRequestInternal& request) {
  Log("Stopping request.\n Url: " + DataServiceAddress::ForLog(request.RequestUrl()));
  if (auto running = FindRunning(request); running != requestRunningDict.end()) {
    StopRoutine(running->routine);
    requestRunningDict.erase(running);
    // The freed place goes to the oldest pending request at once.
    TryStartNextPendingRequest();
    return;
  }
  std::erase_if(requestPendingList, [&request](const auto& pending) { return pending.get() == &request; });
}

void QZBaseWWWRequester::TryStartNextPendingRequest() {
  if (requestPendingList.empty()) return;
  Log("Starting next pending request");
  std::shared_ptr<QZBaseWWWRequestInternal> next = std::move(requestPendingList.front());
  requestPendingList.pop_front();
  StartRequest(std::move(next));
}

void QZBaseWWWRequester::HandleOnRequestDone(QZBaseWWWRequestInternal& request) {
  Log("Request completed.\n Url: " + DataServiceAddress::ForLog(request.RequestUrl()));
  if (auto running = FindRunning(request); running != requestRunningDict.end()) requestRunningDict.erase(running);
  std::erase_if(requestPendingList, [&request](const auto& pending) { return pending.get() == &request; });
  TryStartNextPendingRequest();
}

std::vector<QZBaseWWWRequester::Running>::iterator QZBaseWWWRequester::FindRunning(
    const QZBaseWWWRequestInternal& request) {
  return std::find_if(requestRunningDict.begin(), requestRunningDict.end(),
                      [&request](const Running& running) { return running.request.get() == &request; });
}

void QZBaseWWWRequester::OnDestroy() {
  for (auto& running : requestRunningDict) running.request->Abandon();
  for (auto& pending : requestPendingList) pending->Abandon();
  requestRunningDict.clear();
  requestPendingList.clear();
}

}  // namespace QZ::Base::WWWSupport::Services
