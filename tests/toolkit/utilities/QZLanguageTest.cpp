/*
 * Checks how a device's language settings turn into a QZLanguage, and how the manager loads the
 * snippet table for it. Device describes an Android device by its system language and locale, and
 * a World built from that is what the helper reads. An empty scripted bridge, placed after the
 * World, stands for Android calls that fail. The manager tests write their tables to a temporary
 * overlay folder before the World is built on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/testing/ScriptedAndroidBridge.h"
#include "support/TempDir.h"
#include "toolkit/utilities/QZLanguageHelper.h"
#include "toolkit/utilities/QZLanguageManager.h"
#include "support/LogCapture.h"

using namespace QZCommon;

namespace {

// An empty locale leaves the setting out altogether instead of storing an empty text.
engine::WorldConfig Device(const std::string& language, const std::string& locale, const std::string& overlay = {}) {
  engine::WorldConfig config;
  config.settings["platform"] = "Android";
  config.settings["language"] = language;
  if (!locale.empty()) config.settings["locale"] = locale;
  config.resourcesOverlay = overlay;
  return config;
}

TEST(QZLanguageHelper, DetectsTheLanguageFromTheSystemLanguageAndTheLocale) {
  struct Case {
    const char* language;
    const char* locale;
    QZLanguage expected;
  };
  // The plain "Chinese" rows depend on the locale: TW, HK and Hant mean Traditional, and CN means
  // Simplified. Portuguese becomes the Portugal variant for the region PT, not for BR.
  const Case cases[] = {
      {"Chinese", "zh_TW", QZLanguage::ChineseTraditional},
      {"Chinese", "zh_HK", QZLanguage::ChineseTraditional},
      {"Chinese", "zh_Hant", QZLanguage::ChineseTraditional},
      {"Chinese", "zh_CN", QZLanguage::ChineseSimplified},
      {"ChineseSimplified", "zh_CN", QZLanguage::ChineseSimplified},
      {"ChineseTraditional", "zh_TW", QZLanguage::ChineseTraditional},
      {"Portuguese", "pt_PT", QZLanguage::PortuguesePortugal},
      {"Portuguese", "pt_BR", QZLanguage::Portuguese},
      {"German", "de_DE", QZLanguage::German},
      {"Korean", "ko_KR", QZLanguage::Korean},
      {"English", "en_GB", QZLanguage::English},
      // Unknown to the engine: the locale's language in English names it.
      {"Unknown", "fr_FR", QZLanguage::French},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.locale);
    // Built anew for each row, so no row sees the settings of the one before.
    engine::World world(Device(c.language, c.locale));
    EXPECT_EQ(QZLanguageHelper::GetLanguage(), c.expected);
  }
}

TEST(QZLanguageHelper, LocaleTextsDecideChineseAndPortugueseVariants) {
  struct Case {
    const char* language;
    const char* locale;
    QZLanguage expected;
  };
  // Upper and lower case in the locale do not matter, and neither does a dash in place of the
  // underscore. A bare "pt" names no region and keeps the general variant, as an empty locale
  // does.
  const Case cases[] = {
      {"chinese", "ZH_TW", QZLanguage::ChineseTraditional}, {"chinese", "", QZLanguage::ChineseSimplified},
      {"portuguese", "pt-PT", QZLanguage::PortuguesePortugal}, {"portuguese", "PT_pt", QZLanguage::PortuguesePortugal},
      {"portuguese", "", QZLanguage::Portuguese},            {"portuguese", "pt", QZLanguage::Portuguese},
  };
  engine::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " '" + c.locale + "'");
    EXPECT_EQ(QZLanguageHelper::FromLanguageAndLocale(c.language, c.locale), c.expected);
  }
}

TEST(QZLanguageHelper, AnUnknownLanguageFallsBackToEnglishWithItsLine) {
  engine::World world(Device("Greek", "el_GR"));
  test::LogCapture log;
  EXPECT_EQ(QZLanguageHelper::GetLanguage(), QZLanguage::English);
  EXPECT_EQ(QZLanguageHelper::GetLanguageString(), "English");
  // Two lines, one for each call above: GetLanguageString detects the language again instead of
  // reusing the first result.
  EXPECT_EQ(log.CountContaining(
                "QZCommon language system -> Unable to parse language string. Setting language to: English"),
            2);
}

TEST(QZLanguageHelper, FailingAndroidCallsGiveEmptyTextsAndTheirLines) {
  engine::World world(Device("Chinese", "zh_TW"));
  // With no scripted answers the locale call fails. The World's zh_TW is then not seen, and
  // Chinese falls back to Simplified.
  engine::ScriptedAndroidBridge bridge(engine::ScriptedAndroidBridge::Start::Empty);
  test::LogCapture log;
  EXPECT_EQ(QZLanguageHelper::GetLanguage(), QZLanguage::ChineseSimplified);
  EXPECT_EQ(log.CountContaining("QZCommon language system -> Unable to get Android locale string."), 1);
  EXPECT_EQ(QZLanguageHelper::AndroidDisplayLanguage(), "");
  // One line in all, so detecting Chinese above asked for the locale only and not for the display
  // language.
  EXPECT_EQ(log.CountContaining("QZCommon language system -> Unable to get Android language string."), 1);
}

TEST(QZLanguageHelper, AnUnknownSystemLanguageWithoutAndroidIsEnglish) {
  engine::World world(Device("Unknown", ""));
  engine::ScriptedAndroidBridge bridge(engine::ScriptedAndroidBridge::Start::Empty);
  // With the engine's language unknown and no display language to be had, the text itself already
  // falls back, so no parsing failure is needed to reach English.
  EXPECT_EQ(QZLanguageHelper::SystemLanguageText(), "english");
  EXPECT_EQ(QZLanguageHelper::GetLanguage(), QZLanguage::English);
}

TEST(QZLanguageManager, ReadsItsSnippetTables) {
  test::TempDir overlay;
  // Commas separate keys and values in turn, line breaks around a key are dropped, and a bar
  // stands for a comma inside a value. This text gives three pairs; the last key has no value and
  // is left out.
  overlay.Write("QZLanguage/German.txt", "a,1,\nb,x|y,\r\nc,Hallo Welt,dangling");
  overlay.Write("QZLanguage/English.txt", "a,one,\na,first wins not,");
  engine::World world(Device("German", "de_DE", overlay.Path().string()));
  // The manager loads the detected language without being told to, so the table files and the
  // World must be in place before this call.
  QZLanguageManager& manager = QZLanguageManager::GetManager();
  EXPECT_EQ(&manager, &QZLanguageManager::GetManager());
  EXPECT_EQ(manager.GetSnippet("a"), "1");
  EXPECT_EQ(manager.GetSnippet("b"), "x,y");
  EXPECT_EQ(manager.GetSnippet("c"), "Hallo Welt");
  EXPECT_EQ(manager.GetSnippet("dangling"), "");
  EXPECT_EQ(manager.GetSnippet("missing"), "");
  // Still three after the two failed lookups, so asking for an unknown key does not add it.
  EXPECT_EQ(manager.Snippets().size(), 3u);

  // No Korean table: the English one, where a later pair replaces an earlier one.
  manager.LoadLanguage(QZLanguage::Korean);
  EXPECT_EQ(manager.GetSnippet("a"), "first wins not");
  // The German "b" is gone, because loading a language replaces the table instead of adding to it.
  EXPECT_EQ(manager.GetSnippet("b"), "");
}

// The overlay folder stays empty, so neither the Korean table nor the English one to fall back on
// exists. Lookups must still answer with an empty text.
TEST(QZLanguageManager, NoTablesAtAllGiveAnEmptyTable) {
  test::TempDir overlay;
  engine::World world(Device("Korean", "ko_KR", overlay.Path().string()));
  QZLanguageManager& manager = QZLanguageManager::GetManager();
  EXPECT_TRUE(manager.Snippets().empty());
  EXPECT_EQ(manager.GetSnippet("a"), "");
}

}  // namespace
