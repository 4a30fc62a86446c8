#include "account/core/QZAccountData.h"

#include "engine/serial/Json.h"

namespace QZ::Account {
namespace {

struct WrongType {};

std::string Text(const engine::Json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return {};
  if (!it->is_string()) throw WrongType{};
  return it->get<std::string>();
}

QZAccountProfilePopupData Popup(const engine::Json& json, const char* key) {
  QZAccountProfilePopupData popup;
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return popup;
  if (!it->is_object()) throw WrongType{};
  popup.popupEnabled = engine::GetBool(*it, "popupEnabled");
  popup.popupLayout = engine::GetInt(*it, "popupLayout");
  popup.popupFrequancy = engine::GetInt(*it, "popupFrequancy");
  popup.popupDisplayLimit = engine::GetInt(*it, "popupDisplayLimit");
  return popup;
}

}  // namespace

std::optional<QZAccountData> QZAccountData::Parse(const std::string& text) {
  engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed.ok || !parsed.value.is_object()) return std::nullopt;
  const engine::Json& json = parsed.value;
  QZAccountData data;
  try {
    if (auto it = json.find("loginType"); it != json.end() && !it->is_null()) {
      if (!it->is_number_integer()) return std::nullopt;
      const int type = it->get<int>();
      // An unknown login type is no login type: the check below refuses it.
      data.loginType = type >= 0 && type <= 2 ? static_cast<LoginTypes>(type) : LoginTypes::None;
    }
    data.urlAccountVideo = Text(json, "urlAccountVideo");
    data.urlPrivacyPolicy = Text(json, "urlPrivacyPolicy");
    data.urlTermsOfService = Text(json, "urlTermsOfService");
    data.completeProfilePopupData = Popup(json, "completeProfilePopupData");
    data.createAccountPopupData = Popup(json, "createAccountPopupData");
  } catch (const WrongType&) {
    return std::nullopt;
  }
  return data;
}

}  // namespace QZ::Account
