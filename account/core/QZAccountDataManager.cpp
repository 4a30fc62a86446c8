#include "account/core/QZAccountDataManager.h"

#include "account/core/QZAccountLogger.h"
#include "engine/loop/World.h"
#include "engine/serial/StringUtil.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAccountReceiveDataEvent.h"
#include "framework/core/events/OnDataFetchFailureEvent.h"
#include "framework/core/events/OnDataFetchNotAllowedEvent.h"
#include "framework/core/events/OnDataReFetchRequestedEvent.h"

namespace QZ::Account {
namespace {

using Base::EventAggregator::OnAccountReceiveDataEvent;
using Base::EventAggregator::OnDataFetchFailureEvent;
using Base::EventAggregator::OnDataFetchNotAllowedEvent;
using Base::EventAggregator::OnDataReFetchRequestedEvent;
using Base::EventAggregator::QZBaseEventAggregator;

}  // namespace

QZAccountDataManager::QZAccountDataManager() = default;

QZAccountDataManager::~QZAccountDataManager() {
  // A manager outliving its world has no bus to leave.
  if (!initialized || !engine::World::TryCurrent()) return;
  QZBaseEventAggregator::GetEvent<OnAccountReceiveDataEvent>().Unsubscribe(receivedHandler);
  QZBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Unsubscribe(notAllowedHandler);
  QZBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Unsubscribe(failureHandler);
}

void QZAccountDataManager::Initialize() {
  if (initialized) return;
  initialized = true;
  data = QZAccountData();
  sessionInfo = std::make_unique<QZAccountDataSessionInfo>();
  tosFetcher = std::make_unique<QZAccountDataTosFetcher>();
  const std::weak_ptr<int> guard = alive;
  tosFetcher->OnTosFetched.Add([this, guard](const std::string& text) {
    if (!guard.expired()) OnTosFetched(text);
  });
  tosFetcher->OnTosFetchFailed.Add([this, guard] {
    if (!guard.expired()) OnTosFetchFailed();
  });
  receivedHandler = [this, guard](const std::string& text) {
    if (!guard.expired()) OnDataReceived(text);
  };
  notAllowedHandler = [this, guard] {
    if (!guard.expired()) OnDataFetchNotAllowed();
  };
  failureHandler = [this, guard] {
    if (!guard.expired()) OnDataFetchFailure();
  };
  QZBaseEventAggregator::GetEvent<OnAccountReceiveDataEvent>().Subscribe(receivedHandler);
  QZBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Subscribe(notAllowedHandler);
  QZBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Subscribe(failureHandler);
}

void QZAccountDataManager::SetDataStatus(DataStatusType status) {
  dataStatus = status;
  OnDataStatusChanged.Invoke(status);
}

void QZAccountDataManager::TryToReFetchData() {
  if (tosFetcher) tosFetcher->TryStopFetching();
  SetDataStatus(DataStatusType::Pending);
  QZBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
}

void QZAccountDataManager::OnDataReceived(const std::string& text) {
  // A later arrival replaces whatever an earlier one was still downloading.
  if (tosFetcher) tosFetcher->TryStopFetching();
  // The text's addresses may carry tokens in their queries: only its size is logged.
  QZAccountLogger::Log(CLASS_NAME, "Data received: " + std::to_string(text.size()) + " bytes");
  if (engine::StringUtil::Trim(text).empty()) {
    QZAccountLogger::LogError(CLASS_NAME, "Data is corrupted.");
    SetDataStatus(DataStatusType::Corrupted);
    return;
  }
  QZAccountLogger::Log(CLASS_NAME, "Processing data.");
  std::optional<QZAccountData> parsed = QZAccountData::Parse(text);
  if (!parsed) {
    QZAccountLogger::LogError(CLASS_NAME, "Data is corrupted.");
    data = QZAccountData();
    SetDataStatus(DataStatusType::Corrupted);
    return;
  }
  data = std::move(*parsed);
  bool valid = true;
  auto check = [&](bool passed, const char* error) {
    if (passed) return;
    QZAccountLogger::LogError(CLASS_NAME, error);
    valid = false;
  };
  check(data.HasLoginType(), "Error! Data has missing login type.");
  check(!engine::StringUtil::Trim(data.urlPrivacyPolicy).empty(), "Error! Data has missing Privacy Policy url.");
  check(!engine::StringUtil::Trim(data.urlAccountVideo).empty(),
        "Error! Data has missing account introduction Video url.");
  check(!engine::StringUtil::Trim(data.urlTermsOfService).empty(), "Error! Data has missing Terms Of Service url.");
  if (!valid) {
    SetDataStatus(DataStatusType::Corrupted);
    return;
  }
  QZAccountLogger::Log(CLASS_NAME, "Fetching Terms of Service.");
  tosFetcher->FetchTos(engine::StringUtil::Trim(data.urlTermsOfService));
}

void QZAccountDataManager::OnTosFetched(const std::string& text) {
  QZAccountLogger::Log(CLASS_NAME, "Terms of Service fetched.");
  data.txtTermsOfService = text;
  SetDataStatus(DataStatusType::Received);
}

void QZAccountDataManager::OnTosFetchFailed() {
  QZAccountLogger::LogError(CLASS_NAME, "Could not fetch Terms of Service.");
  SetDataStatus(DataStatusType::Corrupted);
}

void QZAccountDataManager::OnDataFetchNotAllowed() { SetDataStatus(DataStatusType::Failed); }

void QZAccountDataManager::OnDataFetchFailure() { SetDataStatus(DataStatusType::Failed); }

}  // namespace QZ::Account
