#include "account/core/QZAccountDataTosFetcher.h"

#include "account/core/QZAccountLogger.h"
#include "framework/core/deploy/RequestAddressRule.h"

namespace QZ::Account {

QZAccountDataTosFetcher::~QZAccountDataTosFetcher() { TryStopFetching(); }

void QZAccountDataTosFetcher::FetchTos(const std::string& tosUrl) {
  TryStopFetching();
  if (!Deploy::RequestAddressRule::Allows(tosUrl)) {
    QZAccountLogger::LogError(CLASS_NAME, "The terms address \"" + Deploy::RequestAddressRule::ForLog(tosUrl) +
                                              "\" is refused: only https:// (http:// only on 127.0.0.1)");
    OnTosFetchFailed.Invoke();
    return;
  }
  tosRequest.emplace(tosUrl, true);
  const std::weak_ptr<int> guard = alive;
  tosRequest->OnRequestDone().Add([this, guard] {
    if (!guard.expired()) OnRequestDone();
  });
}

void QZAccountDataTosFetcher::TryStopFetching() {
  if (!tosRequest) return;
  // A stop raises nothing, and the handle goes with it.
  tosRequest->StopRequest();
  tosRequest.reset();
}

void QZAccountDataTosFetcher::OnRequestDone() {
  if (!tosRequest) return;
  const WebRequest::QZWebRequest done = *tosRequest;
  tosRequest.reset();
  const auto answer = done.Request();
  if (!done.IsCompleted() || done.HasError() || !answer || answer->Text().size() > MaxTermsBytes) {
    OnTosFetchFailed.Invoke();
    return;
  }
  OnTosFetched.Invoke(answer->Text());
}

}  // namespace QZ::Account
