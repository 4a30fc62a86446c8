#include "framework/core/deploy/BuildChecker.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/serial/StringUtil.h"
#include "framework/core/deploy/CommonRuntimeSettings.h"
#include "framework/core/deploy/QZDeployRuntimeUtils.h"
#include "framework/core/deploy/RuntimeSettingsLoader.h"

namespace QZ::Deploy {
namespace {

struct Determined : engine::WorldService {
  std::optional<BuildChecker::BuildData> data;
};

// A value that does not parse: its message and the setting it came from.
struct ParseFailure {
  std::string message;
  std::string key;
};

// Reads the keys in order and stops at the first one missing; the texts of the unread keys stay empty.
bool ReadAll(IRuntimeSettingsLoader& settings, std::vector<std::pair<CommonRuntimeSettings, std::string*>> reads) {
  for (auto& [key, target] : reads) {
    if (!settings.GetValue(std::string(CommonRuntimeSettingsName(key)), *target)) return false;
  }
  return true;
}

// A decimal 32-bit integer with an optional sign, blanks around it allowed.
std::optional<ParseFailure> ParseInt(const std::string& text, CommonRuntimeSettings key, std::int32_t& out) {
  std::string trimmed = engine::StringUtil::Trim(text);
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.erase(0, 1);
  std::int32_t value = 0;
  const char* end = trimmed.data() + trimmed.size();
  auto [stop, code] = std::from_chars(trimmed.data(), end, value);
  if (trimmed.empty() || code != std::errc() || stop != end) {
    return ParseFailure{"'" + text + "' is not a whole number that fits 32 bits.", std::string(CommonRuntimeSettingsName(key))};
  }
  out = value;
  return std::nullopt;
}

// "True" or "False" in any case, blanks around it allowed.
std::optional<ParseFailure> ParseFlag(const std::string& text, CommonRuntimeSettings key, bool& out) {
  const std::string trimmed = engine::StringUtil::Trim(text);
  if (engine::StringUtil::EqualsIgnoreCaseAscii(trimmed, "True")) {
    out = true;
    return std::nullopt;
  }
  if (engine::StringUtil::EqualsIgnoreCaseAscii(trimmed, "False")) {
    out = false;
    return std::nullopt;
  }
  return ParseFailure{"'" + text + "' is not True or False.", std::string(CommonRuntimeSettingsName(key))};
}

std::string ParseError(const ParseFailure& failure) {
  return "BuildChecker.FillPlatformData: Fields missing or could not parse value\r\n " + failure.message +
         "\nwhile reading " + failure.key;
}

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

std::string MarkerName(const auto& marker) { return marker ? marker->FullName() : std::string("None"); }

}  // namespace

const BuildChecker::BuildData& BuildChecker::GetData() {
  Determine();
  return *engine::World::Current().Service<Determined>().data;
}

std::shared_ptr<Plans::IPlan> BuildChecker::GetPlan() { return GetData().DeploymentInfo.Plan; }

std::shared_ptr<BuildEnvironment::IBuildEnvironment> BuildChecker::GetBuildEnvironment() {
  return GetData().DeploymentInfo.Environment;
}

void BuildChecker::Determine() {
  auto& determined = engine::World::Current().Service<Determined>();
  if (determined.data) return;
  RuntimeSettingsLoader settings;
  BuildData data;
  std::string error;
  if (!FillBuildData(settings, data, error)) {
    engine::Log::Error("BuildChecker.Determine: There is a problem filling the build data!(" + error +
                       ") Will use automatically generated data instead.");
    data = FakeBuildData();
  }
  determined.data = data;
  PrintData(data);
}

bool BuildChecker::FillBuildData(IRuntimeSettingsLoader& settings, BuildData& data, std::string& error) {
  data = BuildData();
  error.clear();
  std::string platform, plan, environment;
  const bool identityRead = ReadAll(settings, {{CommonRuntimeSettings::EngineVersion, &data.EngineVersion},
                                               {CommonRuntimeSettings::VCSVersion, &data.VCSVersion},
                                               {CommonRuntimeSettings::Platform, &platform},
                                               {CommonRuntimeSettings::Plan, &plan},
                                               {CommonRuntimeSettings::BuildEnvironment, &environment}});
  data.DeploymentInfo = QZ::Deploy::DeploymentInfo(QZDeployRuntimeUtils::GetPlatform(platform),
                                                   QZDeployRuntimeUtils::GetPlan(plan),
                                                   QZDeployRuntimeUtils::GetBuildEnvironment(environment));

  std::string versionCode;
  const bool bundleRead = identityRead && ReadAll(settings, {{CommonRuntimeSettings::BundleVersion, &data.BundleVersion},
                                                             {CommonRuntimeSettings::BundleIdentifier, &data.BundleIdentifier},
                                                             {CommonRuntimeSettings::BundleVersionCode, &versionCode}});
  // A missing key leaves an empty text behind, which fails its parse: that is where a gap shows.
  if (auto failure = ParseInt(versionCode, CommonRuntimeSettings::BundleVersionCode, data.BundleVersionCode)) {
    error = ParseError(*failure);
    return false;
  }

  std::string iap, advertisement;
  const bool switchesRead = bundleRead && ReadAll(settings, {{CommonRuntimeSettings::IAPEnabled, &iap},
                                                             {CommonRuntimeSettings::AdvertisementEnabled, &advertisement}});
  if (auto failure = ParseFlag(iap, CommonRuntimeSettings::IAPEnabled, data.IAPEnabled)) {
    error = ParseError(*failure);
    return false;
  }
  if (auto failure = ParseFlag(advertisement, CommonRuntimeSettings::AdvertisementEnabled, data.AdvertisementEnabled)) {
    error = ParseError(*failure);
    return false;
  }

  std::string obb;
  const bool obbRead = switchesRead && ReadAll(settings, {{CommonRuntimeSettings::IsOBBEnabled, &obb}});
  if (auto failure = ParseFlag(obb, CommonRuntimeSettings::IsOBBEnabled, data.isOBBEnabled)) {
    error = ParseError(*failure);
    return false;
  }
  if (!obbRead) {
    error = "BuildChecker.FillPlatformData: Fields missing or could not parse value";
    return false;
  }
  return true;
}

BuildChecker::BuildData BuildChecker::FakeBuildData() {
  BuildData data;
  data.VCSVersion = "222";
  data.EngineVersion = engine::Application::engineVersion();
  data.DeploymentInfo = QZ::Deploy::DeploymentInfo::Default();
  data.BundleVersion = "111";
  data.BundleIdentifier = "com.quazo.unknown";
  data.BundleVersionCode = 1;
  engine::Log::Warning("Fake data");
  return data;
}

void BuildChecker::PrintData(const BuildData& data) {
  const DeploymentInfo& deployment = data.DeploymentInfo;
  engine::Log::Info("buildData.bundleVersion=" + data.BundleVersion);
  engine::Log::Info("buildData.engineVersion=" + data.EngineVersion);
  engine::Log::Info("buildData.vcsVersion=" + data.VCSVersion);
  engine::Log::Info("buildData.deploymentInfo.environment=" + MarkerName(deployment.Environment));
  engine::Log::Info("buildData.deploymentInfo.platform=" + MarkerName(deployment.Platform));
  engine::Log::Info("buildData.deploymentInfo.plan=" + MarkerName(deployment.Plan));
  engine::Log::Info("buildData.iapEnabled=" + FlagText(data.IAPEnabled));
  engine::Log::Info("buildData.advertisementpEnabled=" + FlagText(data.AdvertisementEnabled));
  engine::Log::Info("buildData.bundleIdentifier=" + data.BundleIdentifier);
  engine::Log::Info("buildData.isOBBEnabled=" + FlagText(data.isOBBEnabled));
}

}  // namespace QZ::Deploy
