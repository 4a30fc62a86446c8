/*
 * Checks how the address of the data service is put together: a base, chosen by tier or replaced
 * by the "data-url" setting, followed by a query made from the build record, the language and the
 * enabled modules. Each test creates a host from Device(); most then call Configuration(), which
 * switches every module off and fixes the build record, and change only what they examine. An
 * accepted base ends in "?" or "&", so the query can be appended as it is. A refused address gives
 * an empty base and a line in the log.
 */
#include "framework/data/QZBaseDataFetcherUrlManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/root/QZBase.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using QZ::Base::QZBase;
using QZ::Base::QZBaseDataFetcherUrlManager;
using QZ::Base::QZBaseRuntimeCoreData;
using TierType = QZ::Base::TestMode::QZBaseTestModeTierType;

namespace {

// An empty data URL leaves the setting out altogether, so the tier's own address applies.
engine::WorldConfig Device(std::string language = "English", std::string dataUrl = "") {
  engine::WorldConfig config;
  config.settings["language"] = std::move(language);
  config.settings["version"] = "2.3.1";
  if (!dataUrl.empty()) config.settings["data-url"] = std::move(dataUrl);
  return config;
}

// Every module off, so each test switches on what it looks at.
QZBaseRuntimeCoreData& Configuration() {
  // This is the shared record that the URL manager reads, so changes made through the returned
  // reference show in the next URL. A host must exist before it is called.
  QZBaseRuntimeCoreData& data = QZBase::Instance()->RuntimeCoreData();
  for (auto* module : data.GetModuleInformationData()) module->enabled = false;
  // Written in mixed case so that the tests can see it sent in lower case.
  data.buildInformationData.bundleIdentifier = "Com.Quazo.Farm";
  data.buildInformationData.platform = "Google";
  return data;
}

TEST(QZBaseDataFetcherUrlManager, BuildsTheQueryFromTheBuildTheLanguageAndTheEnabledModules) {
  engine::HeadlessHost host(Device());
  QZBaseRuntimeCoreData& data = Configuration();
  data.buildInformationData.bundleVersion = "9.9";  // the platform's version string is sent instead
  data.myCenterInformationData.enabled = true;
  data.myCenterInformationData.apiVersion = "1";
  // The three arguments become two: "Region A" is sent as region%20a, the empty one is skipped,
  // and "Äpfel" is lower-cased before its UTF-8 bytes are escaped as %C3%A4.
  data.myCenterInformationData.dataFetchingArguments = {"Region A", "", "Äpfel"};
  data.accountInformationData.apiVersion = "7";  // disabled: nothing
  // An enabled module without arguments adds its version alone, here lower-cased from "V2" to v2.
  data.updaterInformationData.enabled = true;
  data.updaterInformationData.apiVersion = "V2";

  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBuildInformationUrl(),
            "bundle-identifier=com.quazo.farm&bundle-version=2.3.1&release-platform=google&language=english"
            "&mycenter-api-version=1&mycenter-arg=region%20a&mycenter-arg=%C3%A4pfel&updater-api-version=v2");
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetUrl(),
            "https://data.quazo.com/?" + QZBaseDataFetcherUrlManager::GetBuildInformationUrl());
}

TEST(QZBaseDataFetcherUrlManager, EachValueIsEscapedOnItsOwn) {
  engine::HeadlessHost host(Device());
  QZBaseRuntimeCoreData& data = Configuration();
  // The identifier tries to bring in a second parameter. With "&" sent as %26 and "=" as %3D it
  // stays a single value.
  data.buildInformationData.bundleIdentifier = "com.quazo.farm&language=german";
  data.referralInformationData.enabled = true;
  data.referralInformationData.apiVersion = "1";
  // The escape character is itself escaped, and "+" is sent as %2B because form decoding would
  // read a bare one as a space.
  data.referralInformationData.dataFetchingArguments = {"a=b&c", "50%+1/2"};
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBuildInformationUrl(),
            "bundle-identifier=com.quazo.farm%26language%3Dgerman&bundle-version=2.3.1&release-platform=google"
            "&language=english&referral-api-version=1&referral-arg=a%3Db%26c&referral-arg=50%25%2B1%2F2");
}

TEST(QZBaseDataFetcherUrlManager, ModulesFollowInTheirFixedOrder) {
  engine::HeadlessHost host(Device());
  QZBaseRuntimeCoreData& data = Configuration();
  for (auto* module : data.GetModuleInformationData()) {
    module->enabled = true;
    module->apiVersion = "1";
  }
  // The text begins with "&" because it follows the build parameters in the complete query.
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetModulesUrl(),
            "&mycenter-api-version=1&crosspromotion-api-version=1&crosspromotion3-api-version=1&iap-api-version=1"
            "&subscription-api-version=1&account-api-version=1&updater-api-version=1&wechat-api-version=1"
            "&referral-api-version=1");
}

TEST(QZBaseDataFetcherUrlManager, TheLanguageIsSentInLowerCase) {
  engine::HeadlessHost host(Device("ChineseSimplified"));
  Configuration();
  // Searching with the "&" in front makes sure this is the name of a parameter and not the end of
  // some other text.
  EXPECT_NE(QZBaseDataFetcherUrlManager::GetBuildInformationUrl().find("&language=chinesesimplified"),
            std::string::npos);
}

TEST(QZBaseDataFetcherUrlManager, TheTierChoosesTheBaseAddress) {
  engine::HeadlessHost host(Device());
  Configuration();
  // Without a tier source the production address is used.
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "https://data.quazo.com/?");
  TierType tier = TierType::Staging;
  // The source reads the local variable by reference, so each later assignment changes the tier
  // without setting the source again.
  QZBaseDataFetcherUrlManager::SetTierSource([&tier] { return tier; });
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "https://data-staging.quazo.com/?");
  tier = TierType::Preview;
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "https://data-preview.quazo.com/?");
  // 7 stands for a value outside the known tiers: it gives an empty base instead of falling back
  // to production.
  tier = static_cast<TierType>(7);
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "");
  // With a start position of 0, rfind matches at the very beginning only. The empty base leaves
  // the bare query as the URL.
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetUrl().rfind("bundle-identifier=", 0), 0u);
}

TEST(QZBaseDataFetcherUrlManager, TheDataUrlSettingReplacesEveryTier) {
  engine::HeadlessHost host(Device("English", "http://127.0.0.1:8080"));
  Configuration();
  // The setting wins whatever tier is asked for, and a "/?" is added to the bare address.
  for (TierType tier : {TierType::Production, TierType::Preview, TierType::Staging}) {
    EXPECT_EQ(QZBaseDataFetcherUrlManager::BaseUrlOfTier(tier), "http://127.0.0.1:8080/?");
  }
  struct Case {
    const char* address;
    const char* base;
  };
  // The joining rule by example: a bare host gets "/?", a path gets "?", an existing query gets
  // "&", and an address that already ends in "?" or "&" stays as it is.
  for (const Case& c : {Case{"http://h:1", "http://h:1/?"}, Case{"http://h:1/", "http://h:1/?"},
                        Case{"http://h:1/data", "http://h:1/data?"}, Case{"http://h:1/?", "http://h:1/?"},
                        Case{"http://h:1/?key=k", "http://h:1/?key=k&"}, Case{"http://h:1/?key=k&", "http://h:1/?key=k&"}}) {
    EXPECT_EQ(QZBaseDataFetcherUrlManager::AsBase(c.address), c.base) << c.address;
  }
}

TEST(QZBaseDataFetcherUrlManager, ADataUrlSettingThatIsNotHttpsOrLoopbackIsNotUsed) {
  // Plain http to a remote host and ftp are refused. So is "localhost" by name, although the
  // numeric loopback address is accepted in the test above.
  for (const char* address : {"http://data.quazo.com/?token=t0k", "http://localhost:8080/", "ftp://data.quazo.com/"}) {
    SCOPED_TRACE(address);
    engine::HeadlessHost host(Device("English", address));
    Configuration();
    // Capturing starts after the set-up, so the one message counted below belongs to the
    // GetBaseUrl call.
    test::LogCapture log;
    EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "");
    EXPECT_EQ(log.CountContaining("The setting \"data-url\" is not used: the data-service address"), 1);
    EXPECT_TRUE(log.Contains("https:// only"));
    // The refusal must not repeat the token from the refused address.
    EXPECT_FALSE(log.Contains("t0k"));
  }
}

TEST(QZBaseDataFetcherUrlManager, ADeploySettingThatIsNotHttpsIsNotUsed) {
  test::TempDir overlay;
  // The production address is plain http and gets refused. The staging one has blanks around it,
  // which are trimmed before it is used.
  overlay.Write("QZRuntimeSettings.json", R"({"DataFetcherProductionURL": "http://data.quazo.com/?",
                                              "DataFetcherStagingURL": "  https://data-staging.quazo.com/?  "})");
  engine::WorldConfig config = Device();
  // The overlay has to be in the configuration before the host is created from it.
  config.resourcesOverlay = overlay.Path();
  engine::HeadlessHost host(config);
  Configuration();
  test::LogCapture log;
  EXPECT_EQ(QZBaseDataFetcherUrlManager::BaseUrlOfTier(TierType::Production), "");
  // The message names the setting at fault and shows the address cut off before its "?".
  EXPECT_TRUE(log.Contains("The deploy setting \"DataFetcherProductionURL\" is not used: the data-service address "
                           "\"http://data.quazo.com/\" is refused: the data service is reached over https:// only"));
  // Each setting is judged on its own, so the refused production address does not affect staging.
  EXPECT_EQ(QZBaseDataFetcherUrlManager::BaseUrlOfTier(TierType::Staging), "https://data-staging.quazo.com/?");
}

}  // namespace
