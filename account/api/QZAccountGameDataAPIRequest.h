#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace QZ::Account::API {

// Game data per child on the account server: each request carries its own handle and callback, so
// several may run at once. The callback hears (true, the stored data) only for an answer with code
// 0; anything else is (false, "").
class QZAccountGameDataAPIRequest {
 public:
  inline static const std::string CLASS_NAME = "QZAccountGameDataAPIRequest";
  // Game data is the game's own opaque text; answers beyond this are not read.
  static constexpr std::size_t MaxAnswerBytes = 8 << 20;
  using Callback = std::function<void(bool, const std::string&)>;

  QZAccountGameDataAPIRequest();
  ~QZAccountGameDataAPIRequest();

  void GameDataPostRequest(const std::string& path, const std::string& accountID, std::int64_t childID,
                           const std::string& token, const std::string& data, Callback callback);

  // The body as sent: the record's four members in order, "childID" a number.
  static std::string GameDataBody(const std::string& accountID, std::int64_t childID, const std::string& bundleId,
                                  const std::string& data);

 private:
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace QZ::Account::API
