#pragma once
#include <optional>
#include <string>

namespace QZ::Account {

enum class LoginTypes { None = 0, Email = 1, PhoneNumber = 2 };

// Accepted from the service and not used by the module; spelled as the service spells it.
struct QZAccountProfilePopupData {
  bool popupEnabled = false;
  int popupLayout = 0;
  int popupFrequancy = 0;
  int popupDisplayLimit = 0;
};

// The account configuration of the fetched "accountData".
struct QZAccountData {
  LoginTypes loginType = LoginTypes::None;
  std::string urlAccountVideo;
  std::string urlPrivacyPolicy;
  std::string urlTermsOfService;
  // Not sent by the service: the downloaded terms text.
  std::string txtTermsOfService;
  QZAccountProfilePopupData completeProfilePopupData;
  QZAccountProfilePopupData createAccountPopupData;

  bool IsLoginTypeEmail() const { return loginType == LoginTypes::Email; }
  bool HasLoginType() const { return loginType != LoginTypes::None; }

  // None for a text that is not a JSON object of this form.
  static std::optional<QZAccountData> Parse(const std::string& text);
};

}  // namespace QZ::Account
