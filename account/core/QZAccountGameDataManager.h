#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "account/api/QZAccountGameDataAPIRequest.h"

namespace QZ::Account {

// The front of the game-data upload and download; a negative child id (nobody logged in) answers
// (false, "") at once without a request.
class QZAccountGameDataManager {
 public:
  using Callback = API::QZAccountGameDataAPIRequest::Callback;

  void Initialize();
  void UploadGameData(const std::string& accountID, std::int64_t childID, const std::string& token,
                      const std::string& data, const Callback& callback);
  void DownloadGameData(const std::string& accountID, std::int64_t childID, const std::string& token,
                        const std::string& data, const Callback& callback);

 private:
  void Send(const char* path, const std::string& accountID, std::int64_t childID, const std::string& token,
            const std::string& data, const Callback& callback);

  std::unique_ptr<API::QZAccountGameDataAPIRequest> _gameDataAPIRequest;
};

}  // namespace QZ::Account
