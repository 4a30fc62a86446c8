#include "framework/data/QZBaseDataFetcher.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"
#include "engine/serial/Json.h"
#include "framework/core/deploy/DataServiceAddress.h"
#include "framework/data/QZBaseDataFetcherUrlManager.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base {
namespace {

// The dispatch to the modules takes nothing else.
bool IsJsonObject(const std::string& text) {
  const engine::JsonParseResult parsed = engine::ParseJson(text);
  return parsed && parsed.value.is_object();
}

// A transport error may quote the address; whatever follows a query mark goes, up to the next space.
std::string WithoutQueries(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '?') {
      out += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] != ' ') ++i;
  }
  return out;
}

// Why an attempt brought no reply: the HTTP status, the transport error, or the time-outs.
std::string FailureReason(const WWWSupport::QZBaseWWWRequest& request) {
  const std::shared_ptr<engine::LegacyDownload> download = request.RequestWWW();
  if (!download || !request.IsCompleted()) return "no reply before the time-outs";
  if (download->ResponseCode() >= 400) return "status " + std::to_string(download->ResponseCode());
  return "transport error: " + WithoutQueries(download->Error());
}

}  // namespace

QZBaseDataFetcher* QZBaseDataFetcher::Instance() {
  return engine::PersistentSingleton<QZBaseDataFetcher>::Instance(dataFetcherName);
}

void QZBaseDataFetcher::Log(const std::string& message) { QZLogger::Log(LogTag, message); }

bool QZBaseDataFetcher::IsFetching() const {
  return dataFetcherState == QZBaseDataFetcherState::Fetching || dataFetcherState == QZBaseDataFetcherState::Retrying;
}

void QZBaseDataFetcher::FetchData(bool isForced) {
  if (dataFetcherState == QZBaseDataFetcherState::Fetching && !isForced) return;
  if (IsFetching()) {
    DropDataRequest();
    CancelRetry();
  }
  dataFetcherState = QZBaseDataFetcherState::Fetching;
  dataRequestRetryCount = 0;
  StartDataRequest();
}

void QZBaseDataFetcher::StartDataRequest() {
  const std::string url = QZBaseDataFetcherUrlManager::GetUrl();
  // The query names the build and can carry tokens: the log shows the address without it.
  Log("Starting data fetching from url: " + Deploy::DataServiceAddress::ForLog(url));
  dataRequest.emplace(url, true);
  dataRequest->OnRequestDone().Add(Callback<>(this, &QZBaseDataFetcher::HandleOnDataRequestDone));
}

void QZBaseDataFetcher::HandleOnDataRequestDone() {
  if (!dataRequest) return;
  if (!dataRequest->IsCompleted() || dataRequest->HasError()) {
    Log("The data request failed: " + FailureReason(*dataRequest));
    return HandleFailure();
  }
  std::string reply = dataRequest->RequestWWW()->Text();
  if (reply.size() > MaxReplyBytes) {
    Log("The data service's reply is too large (" + std::to_string(reply.size()) + " bytes, at most " +
        std::to_string(MaxReplyBytes) + ").");
    return HandleFailure();
  }
  if (!IsJsonObject(reply)) {
    Log("The data service's reply is not a JSON object.");
    return HandleFailure();
  }
  Log("Data fetched!");
  dataFetcherState = QZBaseDataFetcherState::Completed;
  onDataFetchComplete.Invoke(reply);
}

void QZBaseDataFetcher::HandleFailure() {
  // A failed attempt's request is let go at once; its download object goes with it.
  dataRequest.reset();
  if (dataRequestRetryCount < DataRequestRetryLimit) {
    dataFetcherState = QZBaseDataFetcherState::Retrying;
    ++dataRequestRetryCount;
    Log("Retrying... #" + std::to_string(dataRequestRetryCount));
    dataRequestRetryRoutine = StartRoutine(RetryAfterWait());
    return;
  }
  Log("Unable to fetch the data, no more retrying.");
  dataFetcherState = QZBaseDataFetcherState::Failed;
  onDataFetchFailure.Invoke();
}

engine::Routine QZBaseDataFetcher::RetryAfterWait() {
  co_await engine::Seconds(DataRequestRetryPeriod);
  dataRequestRetryRoutine = {};
  StartDataRequest();
}

void QZBaseDataFetcher::DropDataRequest() {
  if (!dataRequest) return;
  dataRequest->OnRequestDone().Remove(Callback<>(this, &QZBaseDataFetcher::HandleOnDataRequestDone));
  dataRequest->StopRequest();
  dataRequest.reset();
}

void QZBaseDataFetcher::CancelRetry() {
  if (dataRequestRetryRoutine) StopRoutine(dataRequestRetryRoutine);
  dataRequestRetryRoutine = {};
}

}  // namespace QZ::Base
