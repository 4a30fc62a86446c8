/*
 * Runs QZBaseData against planted text resources and checks the configuration that
 * GetRuntimeCoreData returns, the raw text kept in JsonData and the log lines written on the way.
 * The tests that read a configuration create a HeadlessHost first, then plant a resource where
 * they need their own, and only then ask the reader. Whole configurations are compared as JSON
 * text against a newly built default one. The advertising identifier takes a different path: it
 * reaches the returned configuration only after the host has stepped some frames.
 */
#include "framework/core/config/QZBaseData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonUtility.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using test::LogCapture;
using engine::LogType;
using QZ::Base::QZBaseCountryCode;
using QZ::Base::QZBaseData;
using QZ::Base::QZBaseRuntimeCoreData;

namespace {

// Registers the text under the name the reader looks up. It has to run after the host is created
// and before GetRuntimeCoreData, since that call reads the resource.
void UseRuntimeData(const std::string& text) {
  engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(text),
                               engine::TextAsset::StaticAssetType());
}

// The authored part of a configuration, for comparing whole configurations at once.
std::string AuthoredJson(const QZBaseRuntimeCoreData& data) { return engine::JsonUtility::ToJson(data); }

// The expectation is serialized from a newly constructed object instead of being written out, so
// it follows along when a field is added or a default changes.
std::string DefaultAuthoredJson() { return AuthoredJson(QZBaseRuntimeCoreData()); }

// Secret values planted in test resources: none may ever reach a log line.
const std::vector<std::string> kSecrets = {"PRIVATE-PAYMENT-KEY-123", "OPPO-SECRET-456", "APPSFLYER-KEY-789",
                                           "MIXPANEL-TOKEN-0AB"};

// Each value here repeats an entry of kSecrets. The two must change together: a value altered only
// here would no longer be among those that ExpectNoSecretIn searches for.
const std::string kResourceWithSecrets = R"({
  "iapInformationData": {"enabled": true, "huaweiPrivatePaymentKey": "PRIVATE-PAYMENT-KEY-123",
                         "oppoAppSecret": "OPPO-SECRET-456"},
  "analyticsInformationData": {"enabled": true, "appsFlyerAPIKey": "APPSFLYER-KEY-789",
                               "mixpanelToken": "MIXPANEL-TOKEN-0AB"}
})";

// Searches each captured line for each planted secret and prints the line on a hit. A capture
// without lines passes as well, so a test that wants to prove something was logged has to check
// that separately.
void ExpectNoSecretIn(const test::LogCapture& log) {
  for (const auto& line : log.Lines()) {
    for (const auto& secret : kSecrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

// Turns on the development log, which writes more lines, so that the secret checks cover those
// lines too.
engine::WorldConfig DevLogWorld() {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  return config;
}

// One authored flag is enough for a valid resource; all that is left out must equal the defaults.
TEST(QZBaseData, OnlyKillOutgoingTrafficLeavesEverythingElseAtItsDefault) {
  engine::HeadlessHost host;
  UseRuntimeData(R"({"baseInformationData": {"killOutgoingTraffic": true}})");
  test::LogCapture log;
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  ASSERT_TRUE(data);
  EXPECT_TRUE(data->baseInformationData.killOutgoingTraffic);
  // Undoes the single authored change so that the whole-configuration comparison can follow. Any
  // further difference from the defaults would still show in the JSON.
  data->baseInformationData.killOutgoingTraffic = false;
  EXPECT_EQ(AuthoredJson(*data), DefaultAuthoredJson());
  EXPECT_TRUE(data->buildInformationData.supportedLanguages.empty());
  // Counts cannot be negative, so a sum of zero means that there was neither an error nor a
  // warning.
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST(QZBaseData, RecordsOfTheResourceAreReadAndUnknownKeysIgnored) {
  engine::HeadlessHost host;
  // Holds unknown keys on both levels: newField inside a known record, and somethingElse as a
  // whole record. Neither may disturb the values beside it.
  UseRuntimeData(R"({
    "buildInformationData": {"platform": "Huawei", "supportedLanguages": ["English", "Thai"], "newField": 3},
    "myCenterInformationData": {"enabled": true, "version": "2.1", "apiVersion": "1",
                                "dataFetchingArguments": ["news", "about"], "appIconPath": "Icons/App"},
    "accountInformationData": {"enabled": true, "nonSkippableFlowEnabled": true},
    "somethingElse": {"enabled": true}
  })");
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  EXPECT_EQ(data->buildInformationData.platform, "Huawei");
  EXPECT_EQ(data->buildInformationData.supportedLanguages, (std::vector<std::string>{"English", "Thai"}));
  EXPECT_TRUE(data->myCenterInformationData.enabled);
  EXPECT_EQ(data->myCenterInformationData.version, "2.1");
  EXPECT_EQ(data->myCenterInformationData.dataFetchingArguments, (std::vector<std::string>{"news", "about"}));
  EXPECT_EQ(data->myCenterInformationData.appIconPath, "Icons/App");
  EXPECT_TRUE(data->accountInformationData.nonSkippableFlowEnabled);
  // The resource has no updater record, so this one stays at its default, disabled.
  EXPECT_FALSE(data->updaterInformationData.enabled);
}

TEST(QZBaseData, DeviceAndGameRecordsCannotBePresetByTheResource) {
  engine::WorldConfig config;
  // With the identifier refused, the platform cannot fill the device record. A value found there
  // could then come only from the resource, which is what the test rules out.
  config.settings["advertising-refused"] = "true";
  engine::HeadlessHost host(config);
  UseRuntimeData(R"({"gameInformationData": {"countryCode": 2, "storeURL": "market://x"},
                     "deviceInformationData": {"advertisingIdentifier": "preset", "advertisingIdentifierEnabled": true}})");
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  // The resource asked for country code 2, yet the record still holds Unknown: what is written for
  // this record in the resource does not reach the configuration.
  EXPECT_EQ(data->gameInformationData.countryCode, QZBaseCountryCode::Unknown);
  EXPECT_EQ(data->gameInformationData.storeURL, "");
  EXPECT_EQ(data->deviceInformationData.advertisingIdentifier, "");
  EXPECT_FALSE(data->deviceInformationData.advertisingIdentifierEnabled);
}

TEST(QZBaseData, BrokenResourceGivesAWholeDefaultConfigurationAndOneClearError) {
  // The first three texts are malformed JSON: a misspelt literal, a missing comma and an unclosed
  // string. The next two are well-formed but have an array or a string at the root instead of an
  // object. The last is a resource that exists but is empty.
  const std::vector<std::string> broken = {
      R"({"baseInformationData": {"killOutgoingTraffic": tru}})",
      R"({"iapInformationData": {"oppoAppSecret": "OPPO-SECRET-456" "enabled": true}})",
      R"({"iapInformationData": {"oppoAppSecret": "OPPO-SECRET-456}})",
      R"([{"baseInformationData": {"killOutgoingTraffic": true}}])",
      R"("OPPO-SECRET-456")",
      "",
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    // A new host for each text keeps one pass from affecting the next, and the development log is
    // on so that the secret check sees the extra lines.
    engine::HeadlessHost host(DevLogWorld());
    UseRuntimeData(text);
    test::LogCapture log;
    QZBaseData reader;
    auto data = reader.GetRuntimeCoreData();

    ASSERT_TRUE(data);
    // Nothing is taken over from a broken text. The array case contains a well-formed
    // killOutgoingTraffic record, and even that must not show up in the result.
    EXPECT_EQ(AuthoredJson(*data), DefaultAuthoredJson());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.CountContaining("QZBaseRuntimeData is not"), 1);
    // The raw text is kept as it was read even when parsing it failed.
    EXPECT_EQ(reader.JsonData(), text);
    // Three of the texts contain a planted secret, so an error message that quoted its input would
    // fail here.
    ExpectNoSecretIn(log);
  }
}

TEST(QZBaseData, AFieldOfTheWrongTypeKeepsItsDefaultAndIsNamed) {
  engine::HeadlessHost host;
  // Two fields have the wrong type: a string where a bool belongs and a string where a list
  // belongs. Each has a correct neighbour in the same record, which must still be read.
  UseRuntimeData(R"({"baseInformationData": {"killOutgoingTraffic": "yes", "killParentsLock": true},
                     "updaterInformationData": {"enabled": true, "dataFetchingArguments": "one"}})");
  test::LogCapture log;
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  EXPECT_FALSE(data->baseInformationData.killOutgoingTraffic);
  EXPECT_TRUE(data->baseInformationData.killParentsLock);
  EXPECT_TRUE(data->updaterInformationData.enabled);
  EXPECT_TRUE(data->updaterInformationData.dataFetchingArguments.empty());
  // One warning for each mistyped field, naming it by its path from the root, such as
  // /baseInformationData/killOutgoingTraffic.
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_TRUE(log.Contains("/baseInformationData/killOutgoingTraffic"));
  EXPECT_TRUE(log.Contains("/updaterInformationData/dataFetchingArguments"));
}

TEST(QZBaseData, AbsentResourceGivesDefaultsAndAnEmptyText) {
  // Declared before the host so that it is destroyed after it; the directory then exists for as
  // long as the host runs. Being empty, it offers no QZBaseRuntimeData at all.
  test::TempDir emptyAssets;
  engine::WorldConfig config;
  config.assetsDir = emptyAssets.Path();
  engine::HeadlessHost host(config);
  test::LogCapture log;
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  EXPECT_EQ(AuthoredJson(*data), DefaultAuthoredJson());
  EXPECT_EQ(reader.JsonData(), "");
  // An absent resource is no error, unlike the planted empty text in the broken-resource test,
  // which logs one. JsonData is empty in both cases, so it does not tell them apart.
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(QZBaseData, SecretsAreReadButNeverLogged) {
  engine::HeadlessHost host(DevLogWorld());
  UseRuntimeData(kResourceWithSecrets);
  test::LogCapture log;
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();
  // Steps on so that lines logged in the frames after the read are captured and searched as well.
  host.StepFrames(2);

  EXPECT_EQ(data->iapInformationData.huaweiPrivatePaymentKey, "PRIVATE-PAYMENT-KEY-123");
  EXPECT_EQ(data->iapInformationData.oppoAppSecret, "OPPO-SECRET-456");
  EXPECT_EQ(data->analyticsInformationData.appsFlyerAPIKey, "APPSFLYER-KEY-789");
  EXPECT_EQ(data->analyticsInformationData.mixpanelToken, "MIXPANEL-TOKEN-0AB");
  // Proves that the development log did write, without which the search for secrets below could
  // pass on an empty capture.
  EXPECT_TRUE(log.Contains("Reading runtime core data."));  // the development log is on
  ExpectNoSecretIn(log);
}

TEST(QZBaseData, ModuleRecordsComeInTheirFixedOrderAndAreTheConfigurationsOwn) {
  QZBaseRuntimeCoreData data;
  std::vector<std::string> keys;
  // The const access is used for reading the keys; the loop further down goes through the
  // non-const one because it writes. The order is part of the expectation, so a new or moved
  // module record must be reflected in this list.
  for (const auto* record : std::as_const(data).GetModuleInformationData()) keys.push_back(record->ModuleKey());
  EXPECT_EQ(keys, (std::vector<std::string>{"QZAdvertisement", "QZCrosspromotion", "QZCrosspromotion3", "QZIAP",
                                            "QZAccount", "QZSubscription", "QZUpdater", "QZWeChat", "QZAnalytics",
                                            "QZGameSettings", "QZMyCenter", "QZReferral"}));

  // Writes through the returned pointers and then looks at the named fields. Pointers to copies
  // would leave those fields unchanged.
  for (auto* record : data.GetModuleInformationData()) record->enabled = true;
  EXPECT_TRUE(data.advertisementInformationData.enabled);
  EXPECT_TRUE(data.referralInformationData.enabled);
  EXPECT_TRUE(data.myCenterInformationData.enabled);
}

TEST(QZBaseData, TwoReadersMakeIndependentConfigurations) {
  engine::HeadlessHost host;
  UseRuntimeData(R"({"baseInformationData": {"version": "3.0"}})");
  QZBaseData first;
  QZBaseData second;
  auto a = first.GetRuntimeCoreData();
  auto b = second.GetRuntimeCoreData();

  // Compares the pointers, not the contents, which are equal at this point. The change made
  // through one of them must then be invisible through the other.
  ASSERT_NE(a, b);
  a->baseInformationData.version = "changed";
  EXPECT_EQ(b->baseInformationData.version, "3.0");
}

TEST(QZBaseData, AdvertisingIdentifierFillsTheDeviceRecordWhenThePlatformAnswers) {
  engine::WorldConfig config;
  config.settings["advertising-id"] = "ad-id-1";
  config.settings["advertising-tracking"] = "true";
  engine::HeadlessHost host(config);
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  EXPECT_EQ(data->deviceInformationData.advertisingIdentifier, "");  // the answer comes in a later frame
  // The answer is written into the configuration that the caller already holds, so data is checked
  // again without a second call to GetRuntimeCoreData.
  host.StepFrames(2);
  EXPECT_EQ(data->deviceInformationData.advertisingIdentifier, "ad-id-1");
  EXPECT_TRUE(data->deviceInformationData.advertisingIdentifierEnabled);
}

TEST(QZBaseData, RefusedAdvertisingIdentifierLeavesTheDeviceRecordEmpty) {
  // Two ways to get no identifier: the platform refuses it, or the world runs as IPhonePlayer.
  // Each pass sets just one of them.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"advertising-refused", "true"},
                                                                                  {"platform", "IPhonePlayer"}}) {
    SCOPED_TRACE(key);
    engine::WorldConfig config;
    config.settings[key] = value;
    // Tracking is switched on so that a false flag at the end comes from the missing identifier
    // and not from this setting.
    config.settings["advertising-tracking"] = "true";
    engine::HeadlessHost host(config);
    QZBaseData reader;
    auto data = reader.GetRuntimeCoreData();
    host.StepFrames(2);

    EXPECT_EQ(data->deviceInformationData.advertisingIdentifier, "");
    EXPECT_FALSE(data->deviceInformationData.advertisingIdentifierEnabled);
  }
}

// The shipped resource names every record and field, and nothing else, so a typo in it shows here.
TEST(QZBaseData, ShippedResourceHasEveryRecordAndFieldOfADevelopmentBuild) {
  // No resource is planted and no assets directory is set, so the reader finds the shipped
  // resource.
  engine::HeadlessHost host;
  test::LogCapture log;
  QZBaseData reader;
  auto data = reader.GetRuntimeCoreData();

  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
  auto shipped = engine::ParseJson(reader.JsonData());
  ASSERT_TRUE(shipped.ok) << shipped.error;
  auto expected = engine::ParseJson(DefaultAuthoredJson()).value;
  // Equal sizes together with the contains checks below mean equal key sets: a missing name fails
  // the lookup, and a surplus one fails the size. The same pair of checks is made for the fields
  // of each record.
  ASSERT_EQ(shipped.value.size(), expected.size());
  for (const auto& [record, fields] : expected.items()) {
    ASSERT_TRUE(shipped.value.contains(record)) << record;
    for (const auto& [field, value] : fields.items()) {
      EXPECT_TRUE(shipped.value[record].contains(field)) << record << "." << field;
    }
    EXPECT_EQ(shipped.value[record].size(), fields.size()) << record;
  }

  EXPECT_FALSE(data->baseInformationData.killOutgoingTraffic);
  // The casts give the list one common element type. Without them the pointers would have five
  // different types and the loop could not deduce its list.
  for (const auto* module : {static_cast<const QZ::Base::ModuleInformationData*>(&data->myCenterInformationData),
                             static_cast<const QZ::Base::ModuleInformationData*>(&data->accountInformationData),
                             static_cast<const QZ::Base::ModuleInformationData*>(&data->updaterInformationData),
                             static_cast<const QZ::Base::ModuleInformationData*>(&data->gameSettingsInformationData),
                             static_cast<const QZ::Base::ModuleInformationData*>(&data->analyticsInformationData)}) {
    EXPECT_TRUE(module->enabled) << module->ModuleKey();
  }
  EXPECT_FALSE(data->iapInformationData.enabled);
  EXPECT_EQ(data->iapInformationData.huaweiPrivatePaymentKey, "");  // no secret is shipped
}

}  // namespace
