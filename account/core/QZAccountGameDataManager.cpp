#include "account/core/QZAccountGameDataManager.h"

#include "account/api/QZAccountAPICalls.h"

namespace QZ::Account {

void QZAccountGameDataManager::Initialize() {
  if (!_gameDataAPIRequest) _gameDataAPIRequest = std::make_unique<API::QZAccountGameDataAPIRequest>();
}

void QZAccountGameDataManager::UploadGameData(const std::string& accountID, std::int64_t childID,
                                              const std::string& token, const std::string& data,
                                              const Callback& callback) {
  Send(API::QZAccountAPICalls::UploadGameData, accountID, childID, token, data, callback);
}

void QZAccountGameDataManager::DownloadGameData(const std::string& accountID, std::int64_t childID,
                                                const std::string& token, const std::string& data,
                                                const Callback& callback) {
  Send(API::QZAccountAPICalls::DownloadGameData, accountID, childID, token, data, callback);
}

void QZAccountGameDataManager::Send(const char* path, const std::string& accountID, std::int64_t childID,
                                    const std::string& token, const std::string& data, const Callback& callback) {
  if (childID < 0 || !_gameDataAPIRequest) {
    if (callback) callback(false, "");
    return;
  }
  _gameDataAPIRequest->GameDataPostRequest(path, accountID, childID, token, data, callback);
}

}  // namespace QZ::Account
