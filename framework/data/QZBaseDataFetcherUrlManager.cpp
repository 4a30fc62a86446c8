#include "framework/data/QZBaseDataFetcherUrlManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/net/UrlEscape.h"
#include "engine/platform/Application.h"
#include "engine/serial/StringUtil.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/core/deploy/DataServiceAddress.h"
#include "framework/core/deploy/RuntimeSettingsLoader.h"
#include "framework/language/QZBaseLanguageManager.h"

namespace QZ::Base {

struct QZBaseDataFetcherUrlManager::Settings : engine::WorldService {
  TierSource tierSource;
};

void QZBaseDataFetcherUrlManager::SetTierSource(TierSource source) {
  engine::World::Current().Service<Settings>().tierSource = std::move(source);
}

QZBaseDataFetcherUrlManager::TierType QZBaseDataFetcherUrlManager::Tier() {
  const TierSource& source = engine::World::Current().Service<Settings>().tierSource;
  return source ? source() : TierType::Production;
}

std::string QZBaseDataFetcherUrlManager::GetUrl() { return GetBaseUrl() + GetBuildInformationUrl(); }

std::string QZBaseDataFetcherUrlManager::GetBaseUrl() { return BaseUrlOfTier(Tier()); }

std::string QZBaseDataFetcherUrlManager::BaseUrlOfTier(TierType tier) {
  const std::string* key = nullptr;
  switch (tier) {
    case TierType::Production: key = &ProductionUrlSetting; break;
    case TierType::Preview: key = &PreviewUrlSetting; break;
    case TierType::Staging: key = &StagingUrlSetting; break;
  }
  if (!key) return {};
  std::string error;
  if (std::string override = engine::World::Current().Setting(DataUrlOverrideSetting); !override.empty()) {
    if (!Deploy::DataServiceAddress::Check(override, error)) {
      engine::Log::Error("The setting \"" + DataUrlOverrideSetting + "\" is not used: " + error);
      return {};
    }
    return AsBase(override);
  }
  std::string address;
  if (!Deploy::RuntimeSettingsLoader().GetValue(*key, address) || engine::StringUtil::Trim(address).empty()) {
    engine::Log::Error("The deploy settings give no data-service address \"" + *key + "\"");
    return {};
  }
  address = engine::StringUtil::Trim(address);
  if (!Deploy::DataServiceAddress::Check(address, error)) {
    engine::Log::Error("The deploy setting \"" + *key + "\" is not used: " + error);
    return {};
  }
  return AsBase(address);
}

std::string QZBaseDataFetcherUrlManager::AsBase(const std::string& address) {
  if (address.empty()) return address;
  const auto mark = address.find('?');
  if (mark == std::string::npos) {
    const auto scheme = address.find("://");
    const bool hasPath = address.find('/', scheme == std::string::npos ? 0 : scheme + 3) != std::string::npos;
    return address + (hasPath ? "?" : "/?");
  }
  if (mark + 1 == address.size() || address.ends_with('&')) return address;
  return address + "&";
}

std::string QZBaseDataFetcherUrlManager::Parameter(const std::string& separator, const std::string& name,
                                                   const std::string& value) {
  return separator + name + "=" + engine::UrlEscape::EscapeDataString(engine::StringUtil::ToLower(value));
}

std::string QZBaseDataFetcherUrlManager::GetBuildInformationUrl() {
  const BuildInformationData& build = QZBaseRoot::RuntimeCoreData().buildInformationData;
  const auto language = Language::QZBaseLanguageManager::Instance().Language();
  return Parameter("", "bundle-identifier", build.bundleIdentifier) +
         Parameter("&", "bundle-version", engine::Application::version()) +
         Parameter("&", "release-platform", build.platform) +
         Parameter("&", "language", Language::QZBaseLanguageNames::Name(language)) + GetModulesUrl();
}

std::string QZBaseDataFetcherUrlManager::GetModulesUrl() {
  QZBaseRuntimeCoreData& data = QZBaseRoot::RuntimeCoreData();
  const std::pair<const char*, const ModuleInformationData*> modules[] = {
      {"mycenter", &data.myCenterInformationData},
      {"crosspromotion", &data.crossPromotionInformationData},
      {"crosspromotion3", &data.crossPromotion3InformationData},
      {"iap", &data.iapInformationData},
      {"subscription", &data.subscriptionInformationData},
      {"account", &data.accountInformationData},
      {"updater", &data.updaterInformationData},
      {"wechat", &data.weChatInformationData},
      {"referral", &data.referralInformationData},
  };
  std::string query;
  for (const auto& [word, record] : modules) query += GetModuleUrlParamsIfEnabled(word, *record);
  return query;
}

std::string QZBaseDataFetcherUrlManager::GetModuleUrlParamsIfEnabled(const std::string& moduleUrlPart,
                                                                     const ModuleInformationData& moduleInformationData) {
  if (!moduleInformationData.enabled) return {};
  std::string query = Parameter("&", moduleUrlPart + "-api-version", moduleInformationData.apiVersion);
  for (const auto& argument : moduleInformationData.dataFetchingArguments) {
    if (!argument.empty()) query += Parameter("&", moduleUrlPart + "-arg", argument);
  }
  return query;
}

}  // namespace QZ::Base
