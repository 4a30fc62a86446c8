#include "framework/language/QZBaseLanguageChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using QZ::Base::Language::QZBaseLanguage;
using QZ::Base::Language::QZBaseLanguageNames;
using QZ::Base::Language::Services::QZBaseLanguageChecker;

namespace {

engine::WorldConfig Device(const std::string& language, const std::string& locale, const std::string& platform) {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  config.settings["language"] = language;
  if (!locale.empty()) config.settings["locale"] = locale;
  config.settings["platform"] = platform;
  return config;
}

TEST(QZBaseLanguageChecker, MapsTheSystemLanguageAndTheLocale) {
  struct Case {
    const char* language;
    const char* locale;
    const char* platform;
    QZBaseLanguage expected;
  };
  const Case cases[] = {
      {"Chinese", "zh_TW", "Android", QZBaseLanguage::ChineseTraditional},
      {"ChineseTraditional", "zh_HK", "Android", QZBaseLanguage::ChineseTraditional},
      {"Chinese", "zh_Hant_MO", "Android", QZBaseLanguage::ChineseTraditional},
      {"Chinese", "zh_CN", "Android", QZBaseLanguage::ChineseSimplified},
      {"ChineseSimplified", "", "Android", QZBaseLanguage::ChineseSimplified},
      // Off Android there is no locale: the plain form of the language.
      {"Chinese", "zh_TW", "IPhonePlayer", QZBaseLanguage::ChineseSimplified},
      {"English", "en_IN", "Android", QZBaseLanguage::EnglishGB},
      {"English", "en_GB", "Android", QZBaseLanguage::EnglishGB},
      {"English", "en_ZA", "Android", QZBaseLanguage::EnglishGB},
      {"English", "en_NZ", "Android", QZBaseLanguage::EnglishAU},
      {"English", "en_AU", "Android", QZBaseLanguage::EnglishAU},
      {"English", "en_US", "Android", QZBaseLanguage::English},
      {"English", "en_GB", "IPhonePlayer", QZBaseLanguage::English},
      {"German", "de_DE", "Android", QZBaseLanguage::German},
      {"Norwegian", "", "Android", QZBaseLanguage::Norwegian},
      {"Portuguese", "pt_BR", "IPhonePlayer", QZBaseLanguage::Portuguese},
      // Not a framework language.
      {"Afrikaans", "af_ZA", "Android", QZBaseLanguage::English},
      // The engine does not know: the locale's display language in US English decides.
      {"Unknown", "fr_FR", "Android", QZBaseLanguage::French},
      {"Unknown", "en_SG", "Android", QZBaseLanguage::EnglishGB},
      {"Unknown", "", "Android", QZBaseLanguage::English},
      {"Unknown", "", "IPhonePlayer", QZBaseLanguage::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.locale + " " + c.platform);
    engine::HeadlessHost host(Device(c.language, c.locale, c.platform));
    test::LogCapture log;
    EXPECT_EQ(QZBaseLanguageNames::Name(QZBaseLanguageChecker::GetLanguage()), QZBaseLanguageNames::Name(c.expected));
    EXPECT_EQ(log.Contains("Unable to parse language string. Setting language to: English\n"),
              std::string(c.language) == "Afrikaans");
  }
}

TEST(QZBaseLanguageChecker, AFailingAndroidCallCountsAsNoAnswer) {
  engine::HeadlessHost host(Device("Unknown", "de_DE", "Android"));
  engine::AndroidBridge::Current().RemoveClass("java.util.Locale");
  test::LogCapture log;
  EXPECT_EQ(QZBaseLanguageChecker::GetLanguage(), QZBaseLanguage::English);
  EXPECT_TRUE(log.Contains("Unable to get Android language string."));
  EXPECT_TRUE(log.Contains("Unable to get Android locale string."));
}

TEST(QZBaseLanguageNames, ReadsMemberNamesExactlyOrIgnoringCase) {
  EXPECT_EQ(QZBaseLanguageNames::Name(QZBaseLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_EQ(QZBaseLanguageNames::Name(QZBaseLanguage::Turkish), "Turkish");
  EXPECT_EQ(static_cast<int>(QZBaseLanguage::English), 5);
  EXPECT_EQ(QZBaseLanguageNames::Parse("EnglishGB"), QZBaseLanguage::EnglishGB);
  EXPECT_EQ(QZBaseLanguageNames::Parse("englishgb"), std::nullopt);
  EXPECT_EQ(QZBaseLanguageNames::Parse("englishgb", true), QZBaseLanguage::EnglishGB);
  EXPECT_EQ(QZBaseLanguageNames::Parse("Klingon", true), std::nullopt);
}

}  // namespace
