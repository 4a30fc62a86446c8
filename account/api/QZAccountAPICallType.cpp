/*
 * Converts account call types to their names and back. Parsing has no table of texts of its own:
 * it walks the list of types and compares each one's printed name, so the spelling lives in the
 * switch alone.
 */
#include "account/api/QZAccountAPICallType.h"

#include "engine/serial/StringUtil.h"

namespace QZ::Account::API {
namespace {

// A type left out here still prints its name but can no longer be parsed from it.
constexpr QZAccountAPICallType kAll[] = {
    QZAccountAPICallType::Unknown,        QZAccountAPICallType::Register,
    QZAccountAPICallType::Login,          QZAccountAPICallType::ResetPassword,
    QZAccountAPICallType::ValidationCode, QZAccountAPICallType::UpdateUserProfileInformation,
    QZAccountAPICallType::RegisterVerifyInputInformation, QZAccountAPICallType::RefreshUserProfileInformation,
};

}  // namespace

std::string QZAccountAPICallTypeName(QZAccountAPICallType type) {
  switch (type) {
    case QZAccountAPICallType::Unknown: return "Unknown";
    case QZAccountAPICallType::Register: return "Register";
    case QZAccountAPICallType::Login: return "Login";
    case QZAccountAPICallType::ResetPassword: return "ResetPassword";
    case QZAccountAPICallType::ValidationCode: return "ValidationCode";
    case QZAccountAPICallType::UpdateUserProfileInformation: return "UpdateUserProfileInformation";
    case QZAccountAPICallType::RegisterVerifyInputInformation: return "RegisterVerifyInputInformation";
    case QZAccountAPICallType::RefreshUserProfileInformation: return "RefreshUserProfileInformation";
  }
  // A value outside the enum prints as its number, 42 as "42", and such a text does not parse
  // back.
  return std::to_string(static_cast<int>(type));
}

std::optional<QZAccountAPICallType> TryParseQZAccountAPICallType(std::string_view name) {
  // Both sides are lowered before comparing, so "LOGIN" and "login" both give Login.
  const std::string wanted = engine::StringUtil::ToLower(std::string(name));
  for (QZAccountAPICallType type : kAll) {
    if (engine::StringUtil::ToLower(QZAccountAPICallTypeName(type)) == wanted) return type;
  }
  return std::nullopt;
}

}  // namespace QZ::Account::API
