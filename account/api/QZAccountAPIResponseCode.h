#pragma once
#include <cstdint>
#include <string>

namespace QZ::Account::API {

// The part of every account answer the module reads.
struct QZAccountAPIResponseCode {
  int code = -1;
  std::string message;
};

// One game-data record, sent and received in this member order.
struct QZAccountGameData {
  std::string accountID;
  std::int64_t childID = 0;
  std::string bundleId;
  std::string gameData;
};

struct QZAccountGameDataResponse {
  QZAccountGameData data;
  int code = -1;
  std::string message;
};

}  // namespace QZ::Account::API
