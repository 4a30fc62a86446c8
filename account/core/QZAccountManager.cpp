#include "account/core/QZAccountManager.h"

#include <charconv>

#include "account/core/QZAccountLogger.h"
#include "engine/platform/StoredSettings.h"
#include "engine/serial/StringUtil.h"
#include "modules/analytics/QZAnalytics.h"
#include "modules/analytics/QZAnalyticsAccountProfile.h"

namespace QZ::Account {
namespace {

using API::QZAccountAPICallType;

void Call(const QZAccountManager::RequestCallback& callback, int code) {
  if (callback) callback(code);
}

// The year of a "yyyy-MM-dd" birthday; 0 when it has none.
int BirthYear(const std::string& birthday) {
  int year = 0;
  const char* end = birthday.data() + std::min<size_t>(birthday.size(), 4);
  auto [ptr, ec] = std::from_chars(birthday.data(), end, year);
  return ec == std::errc() && ptr == end && year > 0 ? year : 0;
}

}  // namespace

QZAccountManager::QZAccountManager() : apiRequest(std::make_unique<API::QZAccountAPIRequest>(AccountUserData)) {
  const std::weak_ptr<int> guard = alive;
  apiRequest->OnRequestDone.Add([this, guard](int code, QZAccountAPICallType type) {
    if (!guard.expired()) RaiseOnRequestDone(code, type);
  });
}

QZAccountManager::~QZAccountManager() = default;

void QZAccountManager::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  QZAccountLogger::Log(QZAccountManagerName, "Initializing");
  if (!AccountUserData.Load()) {
    QZAccountLogger::Log(QZAccountManagerName, "No account data to load");
    return;
  }
  QZAccountLogger::Log(QZAccountManagerName, "Account data was been loaded");
}

std::int64_t QZAccountManager::GetCurrentKidID() const {
  const auto& kids = AccountUserData.data.kidProfileDatas;
  return kids.empty() ? -1 : kids.front().id;
}

bool QZAccountManager::UpdateUserProfileData(const std::string& text) {
  std::string error;
  std::vector<std::string> fields;
  if (!AccountUserData.Overlay(text, error, fields)) {
    QZAccountLogger::LogError(QZAccountManagerName, "UpdateUserProfileData: " + error);
    return false;
  }
  std::string names;
  for (const auto& field : fields) names += (names.empty() ? "" : ", ") + field;
  QZAccountLogger::Log(QZAccountManagerName, "UpdateUserProfileData: fields " + (names.empty() ? "none" : names));
  return true;
}

void QZAccountManager::SendValidationCode(const std::string& emailOrMobileNumber,
                                          API::QZAccountAPIValidationCodeType validationCodeType,
                                          RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onValidationCodeRequestCompleted = std::move(requestCallback);
  apiRequest->SendValidationCode(emailOrMobileNumber, validationCodeType);
}

void QZAccountManager::LoginWithEmail(const std::string& email, const std::string& password,
                                      RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onLoginRequestCompleted = std::move(requestCallback);
  AccountUserData.Email = email;
  apiRequest->LoginWithEmail(email, password);
}

void QZAccountManager::LoginWithMobilePhone(const std::string& mobileNumber, const std::string& verificationNumber,
                                            RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onLoginRequestCompleted = std::move(requestCallback);
  AccountUserData.MobileNumber = mobileNumber;
  apiRequest->LoginWithMobileNumber(mobileNumber, verificationNumber);
}

void QZAccountManager::ValidateRegisterInputMobileNumber(const std::string& mobileNumber,
                                                         RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onRegisterVerifyInputInformationRequestCompleted = std::move(requestCallback);
  AccountUserData.MobileNumber = mobileNumber;
  apiRequest->ValidateRegisterInputInformation(mobileNumber);
}

void QZAccountManager::RegisterNewAccountWithMobileNumber(const std::string& mobileNumber,
                                                          const std::string& verificationNumber,
                                                          RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onRegisterRequestCompleted = std::move(requestCallback);
  AccountUserData.MobileNumber = mobileNumber;
  // A mobile sign-up has no password; the server still expects the member.
  apiRequest->RegisterNewAccount(mobileNumber, verificationNumber, "");
}

void QZAccountManager::RegisterNewAccountWithEmail(const std::string& email, const std::string& verificationNumber,
                                                   const std::string& password, RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onRegisterRequestCompleted = std::move(requestCallback);
  AccountUserData.Email = email;
  apiRequest->RegisterNewAccount(email, verificationNumber, password);
}

void QZAccountManager::UpdateUserProfileInformation(const std::string& name, const std::string& birthday,
                                                    std::optional<QZAccountUserGenderType> gender,
                                                    RequestCallback requestCallback) {
  if (!isInitialized) return;
  _onUpdateUserProfileInformationRequestCompleted = std::move(requestCallback);
  const std::string genderName = gender ? QZAccountUserGenderTypeName(*gender) : std::string();
  // The fields that change, never their values.
  std::string fields;
  for (const auto& [field, value] : {std::pair{"name", &name}, {"birthday", &birthday}, {"gender", &genderName}}) {
    if (!engine::StringUtil::Trim(*value).empty()) fields += (fields.empty() ? "" : ", ") + std::string(field);
  }
  QZAccountLogger::Log(QZAccountManagerName, "UpdateUserProfileInformation: fields " + (fields.empty() ? "none" : fields));
  LogAccountProfileInfoSensorsDataEvent(name, birthday, genderName);
  apiRequest->UpdateUserProfileInformation(name, birthday, genderName);
}

void QZAccountManager::ResetPassword(const std::string& email) {
  if (!isInitialized) return;
  _onResetPasswordRequestCompleted = _onLoginRequestCompleted;
  apiRequest->ResetPasswordWithEmail(email);
}

void QZAccountManager::RefreshAccountData() {
  if (!isInitialized) return;
  if (AccountUserData.IsUserLogIn) QZAccountLogger::Log(QZAccountManagerName, "Refreshing User Data.");
  apiRequest->RefreshUserProfileInformation();
}

void QZAccountManager::RaiseOnRequestDone(int errorCode, QZAccountAPICallType type) {
  QZAccountLogger::Log(QZAccountManagerName,
                       "RaiseOnRequestDone : " + API::QZAccountAPICallTypeName(type) + " " + std::to_string(errorCode));
  const bool savesRecord = type == QZAccountAPICallType::Register || type == QZAccountAPICallType::Login ||
                           type == QZAccountAPICallType::UpdateUserProfileInformation ||
                           type == QZAccountAPICallType::RefreshUserProfileInformation;
  if (errorCode == 0 && savesRecord) {
    AccountUserData.IsUserLogIn = true;
    AccountUserData.Save();
  }
  switch (type) {
    case QZAccountAPICallType::Register:
      Call(_onRegisterRequestCompleted, errorCode);
      if (errorCode == 0) OnRegistrationComplete.Invoke();
      break;
    case QZAccountAPICallType::Login:
      if (errorCode == 0) {
        OnAccountDataRefreshCompleted.Invoke(0);
        OnLoginComplete.Invoke();
      }
      Call(_onLoginRequestCompleted, errorCode);
      break;
    case QZAccountAPICallType::ResetPassword: Call(_onResetPasswordRequestCompleted, errorCode); break;
    case QZAccountAPICallType::ValidationCode: Call(_onValidationCodeRequestCompleted, errorCode); break;
    case QZAccountAPICallType::UpdateUserProfileInformation:
      Call(_onUpdateUserProfileInformationRequestCompleted, errorCode);
      break;
    case QZAccountAPICallType::RegisterVerifyInputInformation:
      Call(_onRegisterVerifyInputInformationRequestCompleted, errorCode);
      break;
    case QZAccountAPICallType::RefreshUserProfileInformation:
      if (errorCode > 0) {
        QZAccountLogger::LogError(QZAccountManagerName, "Problem fetching account data: " + std::to_string(errorCode));
        ClearLocalAccountUserData();
      } else if (errorCode == 0) {
        QZAccountLogger::Log(QZAccountManagerName, "Account User Data Received.");
      } else {
        // No answer is no verdict on the account: the parent stays logged in.
        QZAccountLogger::LogWarning(QZAccountManagerName, "Problem fetching account data: " + std::to_string(errorCode));
      }
      OnAccountDataRefreshCompleted.Invoke(errorCode);
      break;
    case QZAccountAPICallType::Unknown: break;
  }
}

void QZAccountManager::LogOut() {
  if (!isInitialized) return;
  Analytics::QZAnalytics::Instance().SensorsData().LogEvent("Account_Logout");
  ClearLocalAccountUserData();
  OnLogOut.Invoke();
}

void QZAccountManager::ClearLocalAccountUserData() {
  AccountUserData.IsUserLogIn = false;
  AccountUserData.data = UserProfileDataBackend();
  engine::StoredSettings::DeleteKey(AccountDataKey);
  AccountUserData.RemoveStoredToken();
  AccountUserData.Save();
}

void QZAccountManager::LogAccountProfileInfoSensorsDataEvent(const std::string& /*name*/, const std::string& birthday,
                                                            const std::string& gender) {
  // The child's name and whole birthday stay on the device.
  Analytics::QZAnalyticsAccountProfile::Report(BirthYear(birthday), gender);
}

}  // namespace QZ::Account
