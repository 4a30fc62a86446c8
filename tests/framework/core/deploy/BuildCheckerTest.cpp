/*
 * Checks how BuildChecker turns deploy settings into its build data, and how RuntimeSettingsLoader
 * reads those settings. Tests through GetData plant the QZRuntimeSettings resource, or use the
 * shipped one, and follow the whole path including the log and the fallback to fake data. Tests
 * through FillBuildData pass in a map-backed loader instead, which shows exactly which keys were
 * asked for. GetData keeps its result for the run, so settings must be planted before its first
 * call, and a new case needs a new host.
 */
#include "framework/core/deploy/BuildChecker.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/deploy/IRuntimeSettingsLoader.h"
#include "framework/core/deploy/RuntimeSettingsLoader.h"
#include "framework/core/deploy/environments/Cloud.h"
#include "framework/core/deploy/environments/Unknown.h"
#include "framework/core/deploy/plans/Huawei.h"
#include "framework/core/deploy/plans/Unknown.h"
#include "framework/core/deploy/platforms/Huawei.h"
#include "framework/core/deploy/platforms/Unknown.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using test::LogCapture;
using engine::LogType;
using QZ::Deploy::BuildChecker;
using QZ::Deploy::RuntimeSettingsLoader;
namespace Platforms = QZ::Base::Runtime::Platforms;
namespace Plans = QZ::Deploy::Plans;
namespace Environments = QZ::Deploy::BuildEnvironment;

namespace {

using Settings = std::map<std::string, std::string>;

// A complete set that tests alter one key at a time. The flags are spelled True, false and TRUE on
// purpose, so the plain success case also covers letter case. AndroidTargetSDK is the one key that
// filling the build data does not need.
Settings ValidSettings() {
  return {{"VCSVersion", "abc123"},        {"EngineVersion", "2022.3"},     {"BuildEnvironment", "Cloud"},
          {"Platform", "Huawei"},          {"Plan", "Huawei"},              {"BundleVersion", "2.4"},
          {"BundleIdentifier", "com.x.y"}, {"BundleVersionCode", "42"},     {"IAPEnabled", "True"},
          {"AdvertisementEnabled", "false"}, {"IsOBBEnabled", "TRUE"},      {"AndroidTargetSDK", "33"}};
}

// Serves settings straight from a map, without resource or JSON, and keeps a record of the
// requests made to it.
class MapSettings : public QZ::Deploy::IRuntimeSettingsLoader {
 public:
  explicit MapSettings(Settings values) : values_(std::move(values)) {}
  // Notes the key before looking it up, so a missed key appears in reads too. On a miss the value
  // is cleared as well as false returned, as RuntimeSettingsLoader does.
  bool GetValue(const std::string& key, std::string& value) override {
    reads.push_back(key);
    auto it = values_.find(key);
    value = it == values_.end() ? std::string() : it->second;
    return it != values_.end();
  }
  // Keys in the order they were asked for, including those that were not found.
  std::vector<std::string> reads;

 private:
  Settings values_;
};

std::string ToJson(const Settings& settings) {
  std::string text = "{";
  // The comma is added once the text is longer than its opening brace: at size 1 the first pair
  // gets none, and later pairs do. Keys and values are not escaped, so they must not contain
  // quotes or backslashes.
  for (const auto& [key, value] : settings) text += (text.size() > 1 ? "," : "") + ("\"" + key + "\":\"" + value + "\"");
  return text + "}";
}

// Planting again under the same name changes what a later load sees, but not what a loader has
// already parsed or what GetData has already determined.
void UseDeploySettings(const std::string& text) {
  engine::Resources::Get().Add("QZRuntimeSettings", std::make_shared<engine::TextAsset>(text),
                               engine::TextAsset::StaticAssetType());
}

// The complete fallback set. It is checked field by field, so that a value left over from the
// rejected settings would be noticed.
void ExpectFakeData(const BuildChecker::BuildData& data) {
  EXPECT_EQ(data.VCSVersion, "222");
  EXPECT_EQ(data.EngineVersion, "headless-1");
  EXPECT_EQ(data.BundleVersion, "111");
  EXPECT_EQ(data.BundleIdentifier, "com.quazo.unknown");
  EXPECT_EQ(data.BundleVersionCode, 1);
  EXPECT_FALSE(data.IAPEnabled);
  EXPECT_FALSE(data.AdvertisementEnabled);
  EXPECT_FALSE(data.isOBBEnabled);
  EXPECT_TRUE(data.DeploymentInfo.Platform->Is<Platforms::Unknown>());
  EXPECT_TRUE(data.DeploymentInfo.Plan->Is<Plans::Unknown>());
  EXPECT_TRUE(data.DeploymentInfo.Environment->Is<Environments::Unknown>());
}

TEST(BuildChecker, CompleteSettingsFillTheBuildDataWithoutWarning) {
  engine::HeadlessHost host;
  UseDeploySettings(ToJson(ValidSettings()));
  // The capture has to start before GetData, because the first call is the one that logs the
  // build's identity.
  test::LogCapture log;
  const BuildChecker::BuildData& data = BuildChecker::GetData();

  EXPECT_EQ(data.VCSVersion, "abc123");
  EXPECT_EQ(data.EngineVersion, "2022.3");
  EXPECT_EQ(data.BundleVersion, "2.4");
  EXPECT_EQ(data.BundleIdentifier, "com.x.y");
  EXPECT_EQ(data.BundleVersionCode, 42);
  EXPECT_TRUE(data.IAPEnabled);
  EXPECT_FALSE(data.AdvertisementEnabled);
  EXPECT_TRUE(data.isOBBEnabled);
  EXPECT_TRUE(data.DeploymentInfo.Platform->Is<Platforms::Huawei>());
  // GetPlan and GetBuildEnvironment must agree with the settings behind the data fetched above.
  EXPECT_TRUE(BuildChecker::GetPlan()->Is<Plans::Huawei>());
  EXPECT_TRUE(BuildChecker::GetBuildEnvironment()->Is<Environments::Cloud>());
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);

  // The ten lines of the build's identity, markers by their full class names.
  EXPECT_TRUE(log.Contains("buildData.deploymentInfo.platform=QZ.Base.Runtime.Platforms.Huawei"));
  EXPECT_TRUE(log.Contains("buildData.deploymentInfo.plan=QZ.Deploy.Plans.Huawei"));
  EXPECT_TRUE(log.Contains("buildData.deploymentInfo.environment=QZ.Deploy.BuildEnvironment.Cloud"));
  EXPECT_TRUE(log.Contains("buildData.advertisementpEnabled=False"));
  EXPECT_TRUE(log.Contains("buildData.isOBBEnabled=True"));
  // Counts all lines with this prefix, so a line added to or dropped from the identity has to be
  // reflected here.
  EXPECT_EQ(log.CountContaining("buildData."), 10);
}

TEST(BuildChecker, ABrokenVersionCodeGivesTheFakeBuildData) {
  engine::HeadlessHost host;
  Settings settings = ValidSettings();
  // Starts with digits but does not end with them. A parser that stopped at the first non-digit
  // would accept it as 12.
  settings["BundleVersionCode"] = "12a";
  UseDeploySettings(ToJson(settings));
  test::LogCapture log;

  // One bad value discards the whole set: the version, identifier and markers in these settings
  // are valid, yet none of them survives.
  ExpectFakeData(BuildChecker::GetData());
  EXPECT_EQ(log.CountContaining("BuildChecker.Determine: There is a problem filling the build data!("), 1);
  EXPECT_TRUE(log.Contains("Will use automatically generated data instead."));
  EXPECT_TRUE(log.Contains("'12a'"));
  EXPECT_EQ(log.CountContaining("Fake data"), 1);
}

TEST(BuildChecker, MissingOrCorruptSettingsGiveTheFakeBuildData) {
  // An empty text, a JSON object cut off in the middle, and a valid JSON array where an object is
  // needed.
  for (const std::string& text : std::vector<std::string>{"", "{\"VCSVersion\": ", "[\"VCSVersion\"]"}) {
    SCOPED_TRACE(text);
    // Build data lasts for a run, so only a new host makes GetData determine it again for the next
    // text.
    engine::HeadlessHost host;
    UseDeploySettings(text);
    test::LogCapture log;
    ExpectFakeData(BuildChecker::GetData());
    // At least once, not exactly once: a failed load is tried again on a later read, which may
    // repeat the message.
    EXPECT_GE(log.CountContaining("Failed loading runtime settings, ensure the file exists and is not corrupted"), 1);
  }
  // The other way to have no settings: the resource does not exist at all, instead of existing
  // with unusable content.
  test::TempDir emptyAssets;
  engine::WorldConfig config;
  config.assetsDir = emptyAssets.Path();
  engine::HeadlessHost host(config);
  ExpectFakeData(BuildChecker::GetData());
}

TEST(BuildChecker, TheBuildDataIsDeterminedOncePerRun) {
  engine::HeadlessHost host;
  UseDeploySettings(ToJson(ValidSettings()));
  EXPECT_EQ(BuildChecker::GetData().BundleVersionCode, 42);
  // These settings are as valid as the first ones and differ only in the version code, 43 instead
  // of 42. Seeing 42 again therefore means the kept result was used, not that the new text was
  // rejected.
  Settings changed = ValidSettings();
  changed["BundleVersionCode"] = "43";
  UseDeploySettings(ToJson(changed));
  // Started after the first call, so its identity lines are not counted; zero lines here means
  // nothing was determined a second time.
  test::LogCapture log;
  EXPECT_EQ(BuildChecker::GetData().BundleVersionCode, 42);
  EXPECT_EQ(log.CountContaining("buildData."), 0);
}

TEST(BuildChecker, TheShippedDeploySettingsAreComplete) {
  // Nothing is planted, so this reads the shipped settings. An incomplete set would fall back to
  // the fake data and log it.
  engine::HeadlessHost host;
  test::LogCapture log;
  const BuildChecker::BuildData& data = BuildChecker::GetData();
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
  EXPECT_TRUE(data.DeploymentInfo.IsGooglePlatform());
  EXPECT_EQ(data.BundleIdentifier, "com.quazo.farm");
}

TEST(BuildChecker, FillFailsForEveryMissingKeyButTheUnreadOne) {
  engine::HeadlessHost host;
  // Each pass removes one key from a full set, so the failure can only come from that key.
  for (const auto& [key, value] : ValidSettings()) {
    SCOPED_TRACE(key);
    Settings settings = ValidSettings();
    settings.erase(key);
    MapSettings source(settings);
    BuildChecker::BuildData data;
    std::string error;
    const bool filled = BuildChecker::FillBuildData(source, data, error);
    if (key == "AndroidTargetSDK") {
      EXPECT_TRUE(filled) << error;
      continue;
    }
    EXPECT_FALSE(filled);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. The rest of the message is left open.
    EXPECT_EQ(error.rfind("BuildChecker.FillPlatformData: Fields missing or could not parse value", 0), 0u) << error;
  }
}

TEST(BuildChecker, FillReadsInChainsAndStopsAtTheFirstGap) {
  engine::HeadlessHost host;
  Settings settings = ValidSettings();
  settings.erase("Platform");
  MapSettings source(settings);
  BuildChecker::BuildData data;
  std::string error;
  // The two version keys are found, Platform is missed, and reading ends there. Plan is present in
  // the settings but is never requested, and so it stays Unknown.
  EXPECT_FALSE(BuildChecker::FillBuildData(source, data, error));
  // The deployment is set from what was read; nothing after the broken chain is asked for.
  EXPECT_EQ(source.reads, (std::vector<std::string>{"EngineVersion", "VCSVersion", "Platform"}));
  EXPECT_TRUE(data.DeploymentInfo.Platform->Is<Platforms::Unknown>());
  EXPECT_TRUE(data.DeploymentInfo.Plan->Is<Plans::Unknown>());
}

TEST(BuildChecker, FlagsAndVersionCodesParseLikeTheBuildPipelineWritesThem) {
  engine::HeadlessHost host;
  struct Case {
    std::string key, value;
    bool ok;
  };
  // Flags accept true and false in any letter case with spaces around them, but not yes, 1 or an
  // empty text. Version codes may be negative or padded, but must be whole numbers that fit a
  // signed 32-bit int: 2147483648 is one above the largest.
  const std::vector<Case> cases = {
      {"IAPEnabled", "true", true},         {"IAPEnabled", "TRUE", true},          {"IAPEnabled", " False ", true},
      {"IAPEnabled", "yes", false},         {"IAPEnabled", "1", false},            {"IsOBBEnabled", "", false},
      {"BundleVersionCode", "-7", true},    {"BundleVersionCode", " 12 ", true},   {"BundleVersionCode", "12a", false},
      {"BundleVersionCode", "1.5", false},  {"BundleVersionCode", "2147483648", false},
      {"BundleVersionCode", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "=" + c.value);
    Settings settings = ValidSettings();
    // Replaces the value but keeps the key, so a failure here comes from parsing and not from a
    // missing setting.
    settings[c.key] = c.value;
    MapSettings source(settings);
    BuildChecker::BuildData data;
    std::string error;
    EXPECT_EQ(BuildChecker::FillBuildData(source, data, error), c.ok) << error;
  }
}

TEST(RuntimeSettingsLoader, ReadsTextValuesOnlyAndRetriesAFailedLoad) {
  engine::HeadlessHost host;
  UseDeploySettings("not json");
  RuntimeSettingsLoader loader;
  // Starts with old content to show that a failed read clears the value instead of leaving it
  // alone.
  std::string value = "stale";
  EXPECT_FALSE(loader.GetValue("Platform", value));
  EXPECT_EQ(value, "");

  // The same loader now succeeds, so the earlier failure was not remembered. Only JSON strings
  // count as values: the number 12 and the null are reported as not found, just like an absent
  // key.
  UseDeploySettings(R"({"Platform": "Google", "BundleVersionCode": 12, "Plan": null})");
  EXPECT_TRUE(loader.GetValue("Platform", value));
  EXPECT_EQ(value, "Google");
  EXPECT_FALSE(loader.GetValue("BundleVersionCode", value));
  EXPECT_FALSE(loader.GetValue("Plan", value));
  EXPECT_FALSE(loader.GetValue("Missing", value));

  // Parsed once: a later change of the resource is not seen by this loader.
  UseDeploySettings(R"({"Platform": "IOS"})");
  EXPECT_TRUE(loader.GetValue("Platform", value));
  EXPECT_EQ(value, "Google");
}

}  // namespace
