#pragma once
#include <functional>
#include <string>

#include "framework/core/config/ModuleInformationData.h"
#include "framework/diagnostics/QZBaseTestModeTierType.h"

namespace QZ::Base {

// Builds the address of the data service's one GET: the base address of the test-mode tier followed
// by the query that names the build, the language and the enabled modules with their API versions
// and arguments. Each value is lower-cased and escaped on its own, so a value can never add or
// change a parameter.
//
// The tiers' base addresses are deploy settings ("QZRuntimeSettings"); the world setting "data-url"
// (the player's --data-url) replaces the base address of every tier for the run. Either address is
// used only when the data service may be reached there (see Deploy::DataServiceAddress); a refused
// one is logged and gives no base address.
class QZBaseDataFetcherUrlManager {
 public:
  using TierType = TestMode::QZBaseTestModeTierType;
  using TierSource = std::function<TierType()>;

  inline static const std::string ProductionUrlSetting = "DataFetcherProductionURL";
  inline static const std::string PreviewUrlSetting = "DataFetcherPreviewURL";
  inline static const std::string StagingUrlSetting = "DataFetcherStagingURL";
  inline static const std::string DataUrlOverrideSetting = "data-url";

  static std::string GetUrl();
  // Empty for a tier outside the three.
  static std::string GetBaseUrl();
  static std::string GetBuildInformationUrl();
  static std::string GetModulesUrl();
  static std::string GetModuleUrlParamsIfEnabled(const std::string& moduleUrlPart,
                                                 const ModuleInformationData& moduleInformationData);

  // Where this run reads the tier; Production until test mode provides it.
  static void SetTierSource(TierSource source);
  static TierType Tier();
  static std::string BaseUrlOfTier(TierType tier);

  // An address that the query can follow directly: one without a query mark gets "?" (after "/"
  // when it has no path), one with a query gets "&".
  static std::string AsBase(const std::string& address);

 private:
  struct Settings;
  static std::string Parameter(const std::string& separator, const std::string& name, const std::string& value);
};

}  // namespace QZ::Base
