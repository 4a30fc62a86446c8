#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/data/QZBaseWWWRequest.h"

namespace QZ::Base {

// Fetches the data of every enabled module from the data service with one GET, repeated after a
// failure up to DataRequestRetryLimit times, DataRequestRetryPeriod seconds apart. A reply counts
// only when it is a JSON object of at most MaxReplyBytes, as the dispatch to the modules needs it;
// anything else (a larger reply, one the JSON layer refuses as nested too deep) is a failed attempt. Lives on a hidden object "QZBaseDataFetcher"; main thread only.
class QZBaseDataFetcher : public engine::Component {
  ENGINE_TYPE(QZBaseDataFetcher, engine::Component)

 public:
  enum class QZBaseDataFetcherState { None = 0, Fetching = 1, Retrying = 2, Failed = 3, Completed = 4 };

  static constexpr int DataRequestRetryLimit = 6;
  static constexpr double DataRequestRetryPeriod = 2.0;
  // The modules' data is a few kilobytes; anything near this is not theirs.
  static constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024;
  inline static const std::string dataFetcherName = "QZBaseDataFetcher";
  inline static const std::string LogTag = "<color=red>QZBaseDataFetcher</color>";

  // The single fetcher, made with its object on first access.
  static QZBaseDataFetcher* Instance();

  // Starts a fetch. While Fetching, an unforced call does nothing; otherwise a fetch under way
  // (or its pending retry) is dropped and a new one starts with the retry count at 0.
  void FetchData(bool isForced);

  bool IsFetching() const;
  bool IsCompleted() const { return dataFetcherState == QZBaseDataFetcherState::Completed; }
  bool AssertState(QZBaseDataFetcherState state) const { return dataFetcherState == state; }
  bool AssertDataRequestRetryBelowLimit() const { return dataRequestRetryCount < DataRequestRetryLimit; }
  QZBaseDataFetcherState State() const { return dataFetcherState; }
  int RetryCount() const { return dataRequestRetryCount; }
  // The request of the current attempt, or of the successful one; none while a retry waits.
  const std::optional<WWWSupport::QZBaseWWWRequest>& DataRequest() const { return dataRequest; }

  // Raised with the reply body when a fetch succeeds.
  Action<std::string>& OnDataFetchComplete() { return onDataFetchComplete; }
  // Raised when the last attempt of a fetch has failed.
  Action<>& OnDataFetchFailure() { return onDataFetchFailure; }

  bool IsBehaviour() const override { return false; }

 private:
  void StartDataRequest();
  void HandleOnDataRequestDone();
  void HandleFailure();
  void DropDataRequest();
  void CancelRetry();
  engine::Routine RetryAfterWait();
  static void Log(const std::string& message);

  QZBaseDataFetcherState dataFetcherState = QZBaseDataFetcherState::None;
  int dataRequestRetryCount = 0;
  engine::RoutineHandle dataRequestRetryRoutine;
  std::optional<WWWSupport::QZBaseWWWRequest> dataRequest;
  Action<std::string> onDataFetchComplete;
  Action<> onDataFetchFailure;
};

}  // namespace QZ::Base
