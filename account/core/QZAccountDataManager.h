#pragma once
#include <memory>
#include <string>

#include "account/core/QZAccountData.h"
#include "account/core/QZAccountDataSessionInfo.h"
#include "account/core/QZAccountDataTosFetcher.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"

namespace QZ::Account {

enum class DataStatusType { Pending = 1, Received = 2, Corrupted = 3, Failed = 4 };

// Receives the fetched account configuration, checks it, downloads the terms text it points to and
// keeps a status the proxy and the connect step wait on.
class QZAccountDataManager {
 public:
  inline static const std::string CLASS_NAME = "QZAccountDataManager";

  QZAccountDataManager();
  ~QZAccountDataManager();
  QZAccountDataManager(const QZAccountDataManager&) = delete;
  QZAccountDataManager& operator=(const QZAccountDataManager&) = delete;

  // Subscribes to the framework's data events; once.
  void Initialize();
  // Stops a running terms download, goes back to Pending and asks the framework to fetch again.
  void TryToReFetchData();

  DataStatusType DataStatus() const { return dataStatus; }
  // Every assignment raises OnDataStatusChanged, also one that keeps the value.
  void SetDataStatus(DataStatusType status);
  const QZAccountData& Data() const { return data; }
  QZAccountDataSessionInfo& SessionInfo() { return *sessionInfo; }
  QZAccountDataTosFetcher& TosFetcher() { return *tosFetcher; }

  Base::Action<DataStatusType> OnDataStatusChanged;

  void OnDataReceived(const std::string& text);
  void OnDataFetchNotAllowed();
  void OnDataFetchFailure();

 private:
  void OnTosFetched(const std::string& text);
  void OnTosFetchFailed();

  DataStatusType dataStatus = DataStatusType::Pending;
  QZAccountData data;
  std::unique_ptr<QZAccountDataSessionInfo> sessionInfo;
  std::unique_ptr<QZAccountDataTosFetcher> tosFetcher;
  bool initialized = false;
  Base::Callback<std::string> receivedHandler;
  Base::Callback<> notAllowedHandler, failureHandler;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace QZ::Account
