#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/api/QZAccountAPICallType.h"
#include "account/api/QZAccountAPIRequest.h"
#include "account/core/QZAccountUserData.h"
#include "framework/core/Action.h"

namespace QZ::Account {

// Keeper of the logged-in parent: owns the user record and the one account request, accepts the
// steps' requests (keeping one callback per kind) and turns each server result into those callbacks
// and its events.
class QZAccountManager {
 public:
  inline static const std::string AccountDataKey = QZAccountUserData::AccountDataKey;
  inline static const std::string QZAccountManagerName = "QZAccountManager";
  using RequestCallback = std::function<void(int)>;

  QZAccountManager();
  ~QZAccountManager();
  QZAccountManager(const QZAccountManager&) = delete;
  QZAccountManager& operator=(const QZAccountManager&) = delete;

  // Once: loads the stored record; requests are accepted from then on.
  void Initialize();
  bool IsInitialized() const { return isInitialized; }

  bool IsUserLoggedIn() const { return isInitialized && AccountUserData.IsUserLogIn; }
  // The first child profile's id; -1 without one.
  std::int64_t GetCurrentKidID() const;
  // Overlays a server answer on the record; false (nothing changed) for an unreadable one.
  bool UpdateUserProfileData(const std::string& text);

  void SendValidationCode(const std::string& emailOrMobileNumber, API::QZAccountAPIValidationCodeType validationCodeType,
                          RequestCallback requestCallback);
  void LoginWithEmail(const std::string& email, const std::string& password, RequestCallback requestCallback);
  void LoginWithMobilePhone(const std::string& mobileNumber, const std::string& verificationNumber,
                            RequestCallback requestCallback);
  void ValidateRegisterInputMobileNumber(const std::string& mobileNumber, RequestCallback requestCallback);
  void RegisterNewAccountWithMobileNumber(const std::string& mobileNumber, const std::string& verificationNumber,
                                          RequestCallback requestCallback);
  void RegisterNewAccountWithEmail(const std::string& email, const std::string& verificationNumber,
                                   const std::string& password, RequestCallback requestCallback);
  // A blank name or birthday and no gender are left out of the request.
  void UpdateUserProfileInformation(const std::string& name, const std::string& birthday,
                                    std::optional<QZAccountUserGenderType> gender, RequestCallback requestCallback);
  void ResetPassword(const std::string& email);
  void RefreshAccountData();

  // The result of one server call.
  void RaiseOnRequestDone(int errorCode, API::QZAccountAPICallType accountAPICallType);

  void LogOut();
  void ClearLocalAccountUserData();
  // Analytics know the birth year and the gender only, never the child's name.
  void LogAccountProfileInfoSensorsDataEvent(const std::string& name, const std::string& birthday,
                                             const std::string& gender);

  QZAccountUserData AccountUserData;
  API::QZAccountAPIRequest& APIRequest() { return *apiRequest; }

  Base::Action<> OnLogOut;
  Base::Action<> OnRegistrationComplete;
  Base::Action<> OnLoginComplete;
  Base::Action<int> OnAccountDataRefreshCompleted;

 private:
  RequestCallback _onValidationCodeRequestCompleted;
  RequestCallback _onLoginRequestCompleted;
  RequestCallback _onRegisterRequestCompleted;
  RequestCallback _onRegisterVerifyInputInformationRequestCompleted;
  RequestCallback _onResetPasswordRequestCompleted;
  RequestCallback _onUpdateUserProfileInformationRequestCompleted;

  bool isInitialized = false;
  std::unique_ptr<API::QZAccountAPIRequest> apiRequest;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace QZ::Account
