#include "framework/data/QZBaseWWWRequestInternal.h"

#include "engine/loop/Clock.h"
#include "engine/net/NetworkService.h"
#include "framework/data/RequestDisposer.h"
#include "framework/data/RequestStallWatch.h"

namespace QZ::Base::WWWSupport::Services {

using Internal = QZBaseWWWRequester::QZBaseWWWRequestInternal;

Internal::QZBaseWWWRequestInternal(std::string url) : requestUrl(std::move(url)) {}

Internal::~QZBaseWWWRequestInternal() {
  // The run may be ending, so the thread service is not asked.
  if (requestWWW) requestWWW->Dispose();
}

void Internal::StartRequest() {
  if (requestState != QZBaseWWWRequestState::None) return;
  requestState = QZBaseWWWRequestState::Pending;
  heldCompanion_ = companion_.lock();
  QZBaseWWWRequester::Instance()->StartRequest(shared_from_this());
}

void Internal::StopRequest() {
  if (requestState != QZBaseWWWRequestState::Pending && requestState != QZBaseWWWRequestState::Running) return;
  requestState = QZBaseWWWRequestState::Cancelled;
  auto keepAlive = shared_from_this();
  QZBaseWWWRequester::Instance()->StopRequest(*this);
  DisposeRequest();
  ReleaseSubscribers();
}

void Internal::StartRequestRecall() {
  ++requestRecallCount;
  requestState = QZBaseWWWRequestState::Pending;
  DisposeRequest();
  QZBaseWWWRequester::Instance()->StartRequestRecall(shared_from_this());
}

void Internal::HandleRequestTimeout() {
  if (requestRecallCount < RequestRecallLimit) {
    StartRequestRecall();
    return;
  }
  DisposeRequest();
  Finish();
}

void Internal::DisposeRequest() { RequestDisposer::DisposeAsync(std::move(requestWWW)); }

void Internal::Finish() {
  auto keepAlive = shared_from_this();
  onRequestDone.Invoke();
  ReleaseSubscribers();
}

void Internal::ReleaseSubscribers() {
  onRequestDone.Clear();
  if (auto handleSubscribers = companion_.lock()) handleSubscribers->Clear();
  heldCompanion_.reset();
}

engine::Routine Internal::RequestRoutine(std::shared_ptr<Internal> self) {
  if (self->requestState != QZBaseWWWRequestState::Pending) co_return;
  self->requestState = QZBaseWWWRequestState::Running;
  self->requestWWW = engine::LegacyDownload::Start(engine::NetworkService::Current(), self->requestUrl);
  co_await engine::NextFrame();

  RequestStallWatch watch(RequestTimeout);
  while (true) {
    if (self->requestWWW->IsDone()) {
      self->requestState = QZBaseWWWRequestState::Completed;
      self->Finish();
      co_return;
    }
    const auto step = watch.Observe(self->requestWWW->Progress(), engine::Time::deltaTime());
    if (step == RequestStallWatch::Step::Stalled) {
      self->requestState = QZBaseWWWRequestState::Timeout;
      self->HandleRequestTimeout();
      co_return;
    }
    if (step == RequestStallWatch::Step::Moved) self->requestState = QZBaseWWWRequestState::Running;
    co_await engine::NextFrame();
  }
}

}  // namespace QZ::Base::WWWSupport::Services
