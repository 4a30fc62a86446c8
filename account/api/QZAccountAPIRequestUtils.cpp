/*
 * Finds the base address for the account requests and holds the module's hash and JSON text
 * writers. The address comes from the world setting if that is filled, otherwise from the tier's
 * deploy setting, and passes the same check either way. When none can be used the result is an
 * empty string with an error line, which the request classes take as the sign to report failure
 * without sending.
 */
#include "account/api/QZAccountAPIRequestUtils.h"

#include "account/core/QZAccountLogger.h"
#include "engine/loop/World.h"
#include "engine/serial/Json.h"
#include "engine/serial/Md5.h"
#include "engine/serial/StringUtil.h"
#include "framework/core/deploy/RequestAddressRule.h"
#include "framework/core/deploy/RuntimeSettingsLoader.h"
#include "framework/data/QZBaseDataFetcherUrlManager.h"

namespace QZ::Account::API {
namespace {

const char* kTag = "QZAccountAPIRequestUtils";

}  // namespace

std::string QZAccountAPIRequestUtils::GetBaseUrl() {
  return BaseUrlOfTier(Base::QZBaseDataFetcherUrlManager::Tier());
}

bool QZAccountAPIRequestUtils::CheckBaseUrl(const std::string& address, std::string& error) {
  error.clear();
  const std::string shown = "\"" + Deploy::RequestAddressRule::ForLog(address) + "\"";
  if (!Deploy::RequestAddressRule::Allows(address)) {
    error = "the account address " + shown + " is refused: the account service is reached over https:// only " +
            "(http:// only on 127.0.0.1)";
    return false;
  }
  // The paths are appended to the base, so a query or fragment in it would swallow them.
  if (address.find_first_of("?#") != std::string::npos) {
    error = "the account address " + shown + " carries a query or a fragment";
    return false;
  }
  return true;
}

std::string QZAccountAPIRequestUtils::BaseUrlOfTier(TierType tier) {
  const std::string* key = nullptr;
  switch (tier) {
    case TierType::Production: key = &DataUrlBaseProduction; break;
    case TierType::Preview: key = &DataUrlBasePreview; break;
    case TierType::Staging: key = &DataUrlBaseStaging; break;
  }
  // Reached only by a value outside the three tiers. The override is read further down, so it does
  // not help such a tier.
  if (!key) {
    QZAccountLogger::LogError(kTag, "No account address for the server tier " +
                                        std::to_string(static_cast<int>(tier)));
    return {};
  }
  std::string address = engine::World::Current().Setting(AccountUrlOverrideSetting);
  std::string source = "The setting \"" + AccountUrlOverrideSetting + "\"";
  // An override made only of blanks counts as unset.
  if (engine::StringUtil::Trim(address).empty()) {
    source = "The deploy setting \"" + *key + "\"";
    if (!Deploy::RuntimeSettingsLoader().GetValue(*key, address) || engine::StringUtil::Trim(address).empty()) {
      QZAccountLogger::LogError(kTag, "The deploy settings give no account address \"" + *key + "\"");
      return {};
    }
  }
  address = engine::StringUtil::Trim(address);
  std::string error;
  // A refused override ends here as well; there is no fallback to the deploy setting.
  if (!CheckBaseUrl(address, error)) {
    QZAccountLogger::LogError(kTag, source + " is not used: " + error);
    return {};
  }
  while (address.ends_with('/')) address.pop_back();
  // Trailing slashes are gone by now: a base ending in "/api//" ends in "/api" and joins a path
  // such as "/account/login" with a single slash.
  return address;
}

std::string QZAccountAPIRequestUtils::MD5Hash(const std::string& text) { return engine::Md5::HexDigest(text); }

std::string QZAccountAPIRequestUtils::ConvertCollectionToJSONArrayString(const std::vector<std::string>& collection) {
  std::string text = "[";
  for (size_t i = 0; i < collection.size(); ++i) {
    if (i) text += ",";
    // Each element is dumped as a JSON string of its own, which supplies the quotes and escapes.
    // An empty collection gives [].
    text += engine::DumpCompact(engine::Json(collection[i]));
  }
  return text + "]";
}

std::string QZAccountAPIRequestUtils::DictionaryToJSONString(const Dictionary& dictionary) {
  std::string text = "{";
  bool first = true;
  // Entries are written as they stand, so a key given twice appears twice. {"a", true} followed by
  // {"n", 5} gives {"a":true,"n":5}.
  for (const auto& [key, value] : dictionary) {
    if (!first) text += ",";
    first = false;
    text += engine::DumpCompact(engine::Json(key)) + ":";
    // The branches cover the variant's five alternatives; a new one without a branch would leave a
    // key with nothing after its colon.
    if (const auto* s = std::get_if<std::string>(&value)) {
      text += engine::DumpCompact(engine::Json(*s));
    } else if (const auto* list = std::get_if<std::vector<std::string>>(&value)) {
      text += ConvertCollectionToJSONArrayString(*list);
    } else if (const auto* b = std::get_if<bool>(&value)) {
      text += *b ? "true" : "false";
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
      text += std::to_string(*i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      text += engine::DumpCompact(engine::Json(*d));
    }
  }
  return text + "}";
}

}  // namespace QZ::Account::API
