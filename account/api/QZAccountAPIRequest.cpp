/*
 * Turns each account call into a compact JSON body and runs the calls one after another. A public
 * method goes through POSTWebRequest, which queues or sends; Send starts the request, its
 * completion reads the answer into the shared user record, and Report tells the result and starts
 * the next waiting call. A call without a usable base address goes through FailNextFrame instead
 * and also ends in Report. A running request, a posted failure and a result being told all count
 * as busy, and the queue moves only when none of them holds.
 */
#include "account/api/QZAccountAPIRequest.h"

#include <utility>

#include "account/api/QZAccountAPICalls.h"
#include "account/api/QZAccountAPIResponseCode.h"
#include "account/api/QZAccountAPIRequestUtils.h"
#include "account/core/QZAccountLogger.h"
#include "account/core/QZAccountUserData.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/serial/Json.h"
#include "engine/serial/StringUtil.h"
#include "engine/threads/ThreadServices.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"

namespace QZ::Account::API {
namespace {

// Every member a JSON string, in the order given, with the standard escaping.
std::string Body(std::initializer_list<std::pair<const char*, std::string>> members) {
  engine::Json json = engine::Json::object();
  for (const auto& [key, value] : members) json[key] = value;
  return engine::DumpCompact(json);
}

std::string BuildBundleIdentifier() { return Base::QZBaseRoot::RuntimeCoreData().buildInformationData.bundleIdentifier; }

// These calls send the stored token in the "Authorization" header; the others go out without it
// even when a token is held.
bool IsAuthorized(QZAccountAPICallType type) {
  return type == QZAccountAPICallType::UpdateUserProfileInformation ||
         type == QZAccountAPICallType::RefreshUserProfileInformation;
}

// For these four types the answer must also fit the user record; for the rest only "code" is read
// from the body.
bool ReturnsUserRecord(QZAccountAPICallType type) {
  return type == QZAccountAPICallType::Register || type == QZAccountAPICallType::Login || IsAuthorized(type);
}

}  // namespace

QZAccountAPIRequest::QZAccountAPIRequest(QZAccountUserData& userData) : userData(userData) {}

QZAccountAPIRequest::~QZAccountAPIRequest() {
  // Calls still waiting are dropped with the queue, unsent and unreported.
  if (qzWebRequest) qzWebRequest->StopRequest();
}

void QZAccountAPIRequest::SendValidationCode(const std::string& emailOrMobileNumber,
                                             QZAccountAPIValidationCodeType validationCodeType) {
  // The type goes out as text, not as a number: ResetPassword, value 1, becomes "type":"1".
  POSTWebRequest(QZAccountAPICallType::ValidationCode, QZAccountAPICalls::SendValidationCode,
                 Body({{"key", emailOrMobileNumber}, {"type", std::to_string(static_cast<int>(validationCodeType))}}));
}

void QZAccountAPIRequest::LoginWithEmail(const std::string& email, const std::string& password) {
  POSTWebRequest(QZAccountAPICallType::Login, QZAccountAPICalls::LoginWithEmail,
                 Body({{"key", email}, {"password", password}, {"bundleId", BuildBundleIdentifier()}}));
}

void QZAccountAPIRequest::LoginWithMobileNumber(const std::string& mobileNumber, const std::string& verificationNumber) {
  POSTWebRequest(QZAccountAPICallType::Login, QZAccountAPICalls::LoginWithMobileNumber,
                 Body({{"key", mobileNumber}, {"bundleId", BuildBundleIdentifier()}, {"code", verificationNumber}}));
}

void QZAccountAPIRequest::ValidateRegisterInputInformation(const std::string& emailOrMobileNumber) {
  POSTWebRequest(QZAccountAPICallType::RegisterVerifyInputInformation, QZAccountAPICalls::RegisterCheckInputInformation,
                 Body({{"key", emailOrMobileNumber}}));
}

void QZAccountAPIRequest::RegisterNewAccount(const std::string& emailOrMobileNumber,
                                             const std::string& verificationNumber, const std::string& password) {
  POSTWebRequest(QZAccountAPICallType::Register, QZAccountAPICalls::RegisterNewAccount,
                 Body({{"key", emailOrMobileNumber}, {"code", verificationNumber}, {"password", password}}));
}

void QZAccountAPIRequest::ResetPasswordWithEmail(const std::string& email) {
  POSTWebRequest(QZAccountAPICallType::ResetPassword, QZAccountAPICalls::ResetPasswordWithEmail,
                 Body({{"email", email}}));
}

void QZAccountAPIRequest::UpdateUserProfileInformation(const std::string& name, const std::string& birthday,
                                                       const std::string& gender) {
  engine::Json json = engine::Json::object();
  for (const auto& [key, value] : {std::pair{"name", &name}, {"birthday", &birthday}, {"gender", &gender}}) {
    // Trimming only decides whether a member is sent; the value itself goes out as given. With the
    // name " Ann " and the other two blank the body is {"name":" Ann "}, and with all three blank
    // it is {}.
    if (!engine::StringUtil::Trim(*value).empty()) json[key] = *value;
  }
  POSTWebRequest(QZAccountAPICallType::UpdateUserProfileInformation, QZAccountAPICalls::UpdateUserProfile,
                 engine::DumpCompact(json));
}

void QZAccountAPIRequest::RefreshUserProfileInformation() {
  POSTWebRequest(QZAccountAPICallType::RefreshUserProfileInformation, QZAccountAPICalls::RefreshUserProfileInformation,
                 Body({{"bundleId", engine::Application::identifier()}}));
}

void QZAccountAPIRequest::POSTWebRequest(QZAccountAPICallType callType, const std::string& path,
                                         const std::string& body) {
  Pending pending{callType, path, body};
  if (IsBusy()) {
    // The manager keeps one callback per kind, so a request never replaces one still running.
    waiting.push_back(std::move(pending));
    return;
  }
  Send(pending);
}

void QZAccountAPIRequest::Send(const Pending& pending) {
  // The key is the hash of the path directly followed by the body, so the body uploaded below must
  // be the very same text. The base address is not part of it.
  const std::string apiKey = QZAccountAPIRequestUtils::MD5Hash(pending.path + pending.body);
  // The body and the key carry passwords and codes: only the path and the call are named.
  QZAccountLogger::Log(CLASS_NAME, "Request: " + pending.path + " " + QZAccountAPICallTypeName(pending.callType));
  // Kept as the fallback type for the completion, should the name carried with the request not
  // parse.
  currentCallType = pending.callType;
  const std::string base = QZAccountAPIRequestUtils::GetBaseUrl();
  if (base.empty()) {
    FailNextFrame(pending.callType);
    return;
  }
  auto request = engine::WebRequest::Create("POST", base + pending.path);
  request->SetUploadBody(pending.body, "application/json");
  request->SetRequestHeader("Content-Type", "application/json");
  request->SetRequestHeader("x-api-key", apiKey);
  if (IsAuthorized(pending.callType) && !userData.AuthorizationToken.empty()) {
    request->SetRequestHeader("Authorization", userData.AuthorizationToken);
  }
  qzWebRequest.emplace(std::move(request), QZAccountAPICallTypeName(pending.callType), base + pending.path, true);
  // The weak pointer expires with this object, so a completion that arrives later does not touch
  // `this`.
  const std::weak_ptr<int> guard = alive;
  qzWebRequest->OnRequestDone().Add([this, guard] {
    if (!guard.expired()) QZWebRequestOnRequestDone();
  });
}

void QZAccountAPIRequest::FailNextFrame(QZAccountAPICallType callType) {
  // No request exists on this path, so this flag is what keeps IsBusy true until the failure is
  // reported.
  failurePending = true;
  const std::weak_ptr<int> guard = alive;
  engine::MainThreadService::Current().Post([this, guard, callType] {
    if (guard.expired()) return;
    // Cleared before Report, which would otherwise find the object busy and leave the waiting
    // calls unsent.
    failurePending = false;
    Report(QZAccountAPIRequestUtils::NoInternetCode, callType);
  });
}

void QZAccountAPIRequest::QZWebRequestOnRequestDone() {
  if (!qzWebRequest) return;
  // The copy keeps the answer within reach after the member is reset below.
  const WebRequest::QZWebRequest done = *qzWebRequest;
  QZAccountAPICallType callType = currentCallType;
  if (const auto& custom = done.CustomData()) callType = TryParseQZAccountAPICallType(*custom).value_or(callType);
  qzWebRequest.reset();
  // With the member now empty, this flag keeps the object busy, so a call made while the answer is
  // being read waits instead of starting.
  reporting = true;
  const int code = ReadAnswer(done.Request(), callType);
  reporting = false;
  Report(code, callType);
}

int QZAccountAPIRequest::ReadAnswer(const std::shared_ptr<engine::WebRequest>& answer, QZAccountAPICallType callType) {
  const std::string callName = QZAccountAPICallTypeName(callType);
  if (!answer) {
    QZAccountLogger::Log(CLASS_NAME, "QZWebRequestOnRequestDone: " + callName + " gave no answer");
    return QZAccountAPIRequestUtils::NoInternetCode;
  }
  // The token is taken before the body is checked, so it is stored even if the body is then
  // rejected.
  if (auto token = answer->GetResponseHeader("Authorization")) {
    const std::string trimmed = engine::StringUtil::Trim(*token);
    // Never logged.
    if (!trimmed.empty()) userData.SetAuthorizationToken(trimmed);
  }
  QZAccountLogger::Log(CLASS_NAME, "QZWebRequestOnRequestDone: " + callName);
  auto fail = [&](const std::string& why) {
    QZAccountLogger::LogError(CLASS_NAME, "QZWebRequestOnRequestDone: Error handling request " + callName + ": " + why);
    return QZAccountAPIRequestUtils::NoInternetCode;
  };
  if (answer->Text().size() > MaxAnswerBytes) return fail("the answer is too large");
  engine::JsonParseResult parsed = engine::ParseJson(answer->Text());
  // A network error alone does not reject the answer: if the body is a JSON object its code is
  // used, and the error flag only picks the log text.
  if (!parsed.ok || !parsed.value.is_object()) {
    return fail(answer->IsNetworkError() ? "no answer came back" : "the answer is not a JSON object");
  }
  QZAccountAPIResponseCode response;
  response.code = engine::GetInt(parsed.value, "code", QZAccountAPIRequestUtils::NoInternetCode);
  if (ReturnsUserRecord(callType)) {
    std::string error;
    std::vector<std::string> fields;
    // A record that cannot be laid over turns the result into -1, even if the answer's code was 0.
    if (!userData.Overlay(answer->Text(), error, fields)) return fail(error);
    std::string names;
    // Only the field names are logged, not their values: "id" and "name" give "id, name".
    for (const auto& field : fields) names += (names.empty() ? "" : ", ") + field;
    QZAccountLogger::Log(CLASS_NAME, "UpdateUserProfileData: fields " + (names.empty() ? std::string("none") : names));
  }
  // Negative codes all become -1, so a code of -5 and a missing one look alike to listeners.
  return response.code >= 0 ? response.code : QZAccountAPIRequestUtils::NoInternetCode;
}

void QZAccountAPIRequest::Report(int code, QZAccountAPICallType callType) {
  // Busy while the result is told, so a request asked for from a callback waits behind those already waiting.
  reporting = true;
  OnRequestDone.Invoke(code, callType);
  reporting = false;
  // One waiting call is started per report. If A has just finished, B is waiting and A's listener
  // asks for C, the queue is B, C: B goes out now and C after B's report.
  if (IsBusy() || waiting.empty()) return;
  // Moved out before the pop because Send takes a reference, which must not point at a removed
  // queue entry.
  Pending next = std::move(waiting.front());
  waiting.pop_front();
  Send(next);
}

}  // namespace QZ::Account::API
