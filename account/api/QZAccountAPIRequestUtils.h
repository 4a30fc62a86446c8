#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/diagnostics/QZBaseTestModeTierType.h"

namespace QZ::Account::API {

// Helpers shared by the account requests: the service's base address, the request key and the
// JSON writers of the module.
class QZAccountAPIRequestUtils {
 public:
  using TierType = Base::TestMode::QZBaseTestModeTierType;
  using Value = std::variant<std::string, std::vector<std::string>, bool, std::int64_t, double>;
  using Dictionary = std::vector<std::pair<std::string, Value>>;

  // The result when no readable answer came back.
  static constexpr int NoInternetCode = -1;

  // The tiers' base addresses are deploy settings; the world setting "account-url" (the player's
  // --account-url) replaces all three for the run.
  inline static const std::string DataUrlBaseProduction = "AccountProductionURL";
  inline static const std::string DataUrlBasePreview = "AccountPreviewURL";
  inline static const std::string DataUrlBaseStaging = "AccountStagingURL";
  inline static const std::string AccountUrlOverrideSetting = "account-url";

  // The base address of the run's test-mode tier; empty (with an error line) for a tier outside the
  // three and for an address the request rule refuses or that carries a query.
  static std::string GetBaseUrl();
  static std::string BaseUrlOfTier(TierType tier);
  // True when `address` may serve as the base of the account requests; otherwise `error` says why
  // without the address's query.
  static bool CheckBaseUrl(const std::string& address, std::string& error);

  // 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
  static std::string MD5Hash(const std::string& text);
  // A JSON object, one member per entry in order: texts as JSON strings, collections as arrays of
  // strings, anything else as its text in lower case.
  static std::string DictionaryToJSONString(const Dictionary& dictionary);
  static std::string ConvertCollectionToJSONArrayString(const std::vector<std::string>& collection);
};

}  // namespace QZ::Account::API
