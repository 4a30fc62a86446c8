#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace QZ::Account::API {

// Which account call a result belongs to; also carried by name with each request.
enum class QZAccountAPICallType {
  Unknown = 0,
  Register = 1,
  Login = 2,
  ResetPassword = 3,
  ValidationCode = 4,
  UpdateUserProfileInformation = 5,
  RegisterVerifyInputInformation = 6,
  RefreshUserProfileInformation = 7,
};

// The "type" of a code request.
enum class QZAccountAPIValidationCodeType { Register = 0, ResetPassword = 1, Login = 2 };

std::string QZAccountAPICallTypeName(QZAccountAPICallType type);
// The call type named by the text, in any case; none for another text.
std::optional<QZAccountAPICallType> TryParseQZAccountAPICallType(std::string_view name);

}  // namespace QZ::Account::API
