/*
 * Posts game data requests and hands each answer to the callback that came with it.
 * GameDataPostRequest builds the body, key and headers and subscribes a handler, which passes the
 * answer through ReadAnswer to the callback. The object keeps nothing per request; its only state
 * is a life token, so requests do not wait for one another, and callbacks still due when the
 * object is destroyed are not called.
 */
#include "account/api/QZAccountGameDataAPIRequest.h"

#include <optional>
#include <utility>

#include "account/api/QZAccountAPIRequestUtils.h"
#include "account/core/QZAccountLogger.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/serial/Json.h"
#include "engine/threads/ThreadServices.h"
#include "framework/data/QZWebRequest.h"
#include "framework/data/QZWebRequestInternal.h"

namespace QZ::Account::API {
namespace {

// (true, data) only for a parsed answer with code 0.
std::pair<bool, std::string> ReadAnswer(const std::shared_ptr<engine::WebRequest>& answer) {
  if (!answer || answer->Text().size() > QZAccountGameDataAPIRequest::MaxAnswerBytes) return {false, ""};
  engine::JsonParseResult parsed = engine::ParseJson(answer->Text());
  if (!parsed.ok || !parsed.value.is_object()) return {false, ""};
  const int code = engine::GetInt(parsed.value, "code", -1);
  std::string data;
  // Code 0 without a "data" object still counts as success, with an empty text.
  if (auto it = parsed.value.find("data"); it != parsed.value.end() && it->is_object()) {
    data = engine::GetString(*it, "gameData");
  }
  // Text that comes with any other code is withheld: code 5 with stored data gives (false, "").
  return {code == 0, code == 0 ? data : std::string()};
}

}  // namespace

QZAccountGameDataAPIRequest::QZAccountGameDataAPIRequest() = default;
QZAccountGameDataAPIRequest::~QZAccountGameDataAPIRequest() = default;

std::string QZAccountGameDataAPIRequest::GameDataBody(const std::string& accountID, std::int64_t childID,
                                                      const std::string& bundleId, const std::string& data) {
  engine::Json json = engine::Json::object();
  json["accountID"] = accountID;
  json["childID"] = childID;
  json["bundleId"] = bundleId;
  json["gameData"] = data;
  return engine::DumpCompact(json);
}

void QZAccountGameDataAPIRequest::GameDataPostRequest(const std::string& path, const std::string& accountID,
                                                      std::int64_t childID, const std::string& token,
                                                      const std::string& data, Callback callback) {
  const std::string body = GameDataBody(accountID, childID, engine::Application::identifier(), data);
  // Hashed over the path and the exact body text, so the body must not change between here and the
  // upload.
  const std::string apiKey = QZAccountAPIRequestUtils::MD5Hash(path + body);
  QZAccountLogger::Log(CLASS_NAME, "QZAccountAPI Request: " + path);
  const std::string base = QZAccountAPIRequestUtils::GetBaseUrl();
  const std::weak_ptr<int> guard = alive;
  if (base.empty()) {
    // The failure is posted to the main-thread service rather than called here, so it reaches the
    // caller by the same callback as a real answer.
    engine::MainThreadService::Current().Post([guard, callback] {
      if (!guard.expired() && callback) callback(false, "");
    });
    return;
  }
  auto request = engine::WebRequest::Create("POST", base + path);
  request->SetUploadBody(body, "application/json");
  request->SetRequestHeader("Content-Type", "application/json");
  request->SetRequestHeader("x-api-key", apiKey);
  // The token comes from the caller with each request; an empty one leaves the header out.
  if (!token.empty()) request->SetRequestHeader("Authorization", token);
  WebRequest::QZWebRequest handle(std::move(request), base + path, true);
  // The runner keeps a started request and its subscribers to the end; the callback holds no handle.
  std::weak_ptr<WebRequest::Core::QZWebRequestInternal> record = handle.Internal();
  handle.OnRequestDone().Add([guard, record, callback] {
    // If the record is already gone the answer is null, which ReadAnswer turns into (false, ""),
    // so the callback still hears a result.
    const auto internal = record.lock();
    const auto answer = internal ? internal->WebRequest() : nullptr;
    if (guard.expired()) return;
    const auto [success, gameData] = ReadAnswer(answer);
    QZAccountLogger::Log(CLASS_NAME, std::string("Game data request done: ") + (success ? "success" : "failure"));
    if (callback) callback(success, gameData);
  });
}

}  // namespace QZ::Account::API
