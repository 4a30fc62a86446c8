#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/Callback.h"
#include "framework/core/deploy/DataServiceAddress.h"

namespace QZ::Base {

// The queue-and-recall bookkeeping both request runners share: at most `concurrent` requests run
// at once, each as a routine of the runner component; the rest wait, oldest first, and a freed
// place goes to the oldest at once. A recall restarts a running request in its own place.
// `Request` offers RequestUrl(), OnRequestDone(), Abandon() and a static RequestRoutine(self).
template <class Request>
class QZRequestRunnerCore {
 public:
  using Log = std::function<void(const std::string&)>;

  // `urlSeparator` goes between a line's text and its " Url: ..." (each runner has its own layout).
  QZRequestRunnerCore(engine::Component& runner, int concurrent, Log log, std::string urlSeparator)
      : runner_(runner), concurrent_(concurrent), log_(std::move(log)), urlSeparator_(std::move(urlSeparator)) {
    running_.reserve(static_cast<size_t>(concurrent));
  }

  void Start(std::shared_ptr<Request> request) {
    if (!request) return;
    if (static_cast<int>(running_.size()) >= concurrent_) {
      LogWithUrl("Adding a request to the pending list.", *request);
      pending_.push_back(std::move(request));
      return;
    }
    LogWithUrl("Starting request.", *request);
    Request* record = request.get();
    const engine::RoutineHandle routine = runner_.StartRoutine(Request::RequestRoutine(request));
    running_.push_back({request, routine});
    record->OnRequestDone().Add(Callback<>(&runner_, [this, record] { Done(*record); }));
  }

  void Recall(std::shared_ptr<Request> request) {
    if (!request) return;
    LogWithUrl("Recalling request.", *request);
    if (auto running = FindRunning(*request); running != running_.end()) {
      runner_.StopRoutine(running->routine);
      running_.erase(running);
    }
    const engine::RoutineHandle routine = runner_.StartRoutine(Request::RequestRoutine(request));
    running_.push_back({std::move(request), routine});
  }

  void Stop(Request& request) {
    LogWithUrl("Stopping request.", request);
    if (auto running = FindRunning(request); running != running_.end()) {
      runner_.StopRoutine(running->routine);
      running_.erase(running);
      TryStartNextPending();
      return;
    }
    ErasePending(request);
  }

  void TryStartNextPending() {
    if (pending_.empty()) return;
    log_("Starting next pending request");
    std::shared_ptr<Request> next = std::move(pending_.front());
    pending_.pop_front();
    Start(std::move(next));
  }

  void Done(Request& request) {
    LogWithUrl("Request completed.", request);
    if (auto running = FindRunning(request); running != running_.end()) running_.erase(running);
    ErasePending(request);
    TryStartNextPending();
  }

  // The runner goes with the run: nothing queued or running will report any more.
  void AbandonAll() {
    for (auto& running : running_) running.request->Abandon();
    for (auto& pending : pending_) pending->Abandon();
    running_.clear();
    pending_.clear();
  }

  size_t RunningCount() const { return running_.size(); }
  size_t PendingCount() const { return pending_.size(); }
  bool IsRunning(const Request& request) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&request](const Running& running) { return running.request.get() == &request; });
  }
  bool IsPending(const Request& request) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&request](const auto& pending) { return pending.get() == &request; });
  }

 private:
  struct Running {
    std::shared_ptr<Request> request;
    engine::RoutineHandle routine;
  };

  typename std::vector<Running>::iterator FindRunning(const Request& request) {
    return std::find_if(running_.begin(), running_.end(),
                        [&request](const Running& running) { return running.request.get() == &request; });
  }
  void ErasePending(const Request& request) {
    std::erase_if(pending_, [&request](const auto& pending) { return pending.get() == &request; });
  }
  void LogWithUrl(const char* text, const Request& request) {
    // Without the query, which can carry tokens.
    log_(std::string(text) + urlSeparator_ + "Url: " + Deploy::DataServiceAddress::ForLog(request.RequestUrl()));
  }

  engine::Component& runner_;
  int concurrent_;
  Log log_;
  std::string urlSeparator_;
  std::deque<std::shared_ptr<Request>> pending_;
  std::vector<Running> running_;
};

}  // namespace QZ::Base
