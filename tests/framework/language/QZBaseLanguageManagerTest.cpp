/*
 * Runs the language manager inside a headless engine host, with translation files written to a
 * temporary folder that the host overlays on its resources. A test writes its .po files, starts a
 * host for a device language and a list of supported languages, loads a module's tables, then
 * checks the lookups and the captured log. Loading ends on a later frame, so the frames have to be
 * stepped before a freshly loaded text can be read. The files must be written before the load is
 * requested, and starting again replaces the host that the earlier manager reference came from.
 */
#include "framework/language/QZBaseLanguageManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "tests/support/TempDir.h"

using QZ::Base::Language::QZBaseLanguage;
using QZ::Base::Language::QZBaseLanguageManager;

namespace {

// The bound is real time and not a number of frames, because the parsing thread runs at its own
// pace however fast the frames are stepped.
constexpr int kMaxWallSeconds = 10;

class QZBaseLanguageManagerTest : public ::testing::Test {
 protected:
  // A device in `language`, on a build that supports `supported`.
  QZBaseLanguageManager& Start(const std::string& language, std::vector<std::string> supported) {
    // The dev-log setting must be on, since several tests read the manager's progress from the
    // captured log and a released configuration writes none of it.
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    config.settings["language"] = language;
    config.resourcesOverlay = overlay.Path();
    // The old host is destroyed first on purpose: the assignment alone would build the new host
    // while the old one was still alive.
    host.reset();
    host = std::make_unique<engine::HeadlessHost>(config);
    // Set after the host exists and before the manager is asked for, so the list is in place when
    // the manager settles its language. The lambda holds its own copy, because the parameter is
    // gone once Start returns.
    QZBaseLanguageManager::SetSupportedLanguagesSource([supported] { return supported; });
    return QZBaseLanguageManager::Instance();
  }
  // Builds the path a module's table is looked for at: module "QZMyCenter" and name "GermanCustom"
  // give "QZMyCenter/Language/GermanCustom.po" under the overlay.
  void WriteFile(const std::string& module, const std::string& name, const std::string& text) {
    overlay.Write(module + "/Language/" + name + ".po", text);
  }
  // The files are parsed on a thread of their own, so frames are stepped until it is done, within a
  // bound of wall time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kMaxWallSeconds);
    // The condition is tested before a frame is stepped, so something that is already done returns
    // true without moving the host on.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host->StepFrames(1);
      // Gives the parsing thread a chance to run between two frames, which otherwise follow each
      // other without a pause.
      std::this_thread::yield();
    }
    return true;
  }
  // Loads the module's tables and waits for the callback.
  void Load(QZBaseLanguageManager& manager, const std::string& module) {
    bool done = false;
    manager.LoadModuleLanguage(module, [&done] { done = true; });
    // A fatal assertion needs a function that returns void, and it leaves this helper alone: after
    // a timeout the calling test carries on with its next line.
    ASSERT_TRUE(StepUntil([&done] { return done; }));
  }

  // Declared before the host, so the folder is removed after the host that reads from it has been
  // destroyed.
  test::TempDir overlay;
  std::unique_ptr<engine::HeadlessHost> host;
  test::LogCapture log;
};

TEST_F(QZBaseLanguageManagerTest, ALanguageTheBuildDoesNotSupportRunsInEnglish) {
  QZBaseLanguageManager& manager = Start("German", {"English", "ChineseSimplified"});
  EXPECT_EQ(manager.Language(), QZBaseLanguage::English);
  EXPECT_TRUE(manager.IsCurrentLanguageEnglish());
  EXPECT_TRUE(log.Contains("German is not supported, switching to English"));
  EXPECT_TRUE(log.Contains("Language is set to English"));

  // The list is matched exactly.
  EXPECT_EQ(Start("German", {"german"}).Language(), QZBaseLanguage::English);
  // The device's plain "Chinese" is resolved to a variant before the list is consulted, so it
  // matches "ChineseSimplified" although the two names differ.
  QZBaseLanguageManager& chinese = Start("Chinese", {"ChineseSimplified"});
  EXPECT_EQ(chinese.Language(), QZBaseLanguage::ChineseSimplified);
  EXPECT_TRUE(chinese.IsCurrentLanguageChinese());
  EXPECT_FALSE(chinese.IsCurrentLanguageEnglish());
}

TEST(QZBaseLanguageManager, WithoutASourceTheRootsConfigurationSaysWhatIsSupported) {
  // The shipped configuration supports English and Chinese (Simplified).
  for (const auto& [language, expected] : {std::pair{"German", QZBaseLanguage::English},
                                           std::pair{"ChineseSimplified", QZBaseLanguage::ChineseSimplified}}) {
    engine::WorldConfig config;
    config.settings["language"] = language;
    engine::HeadlessHost host(config);
    // No source is set here, so the answer comes from configuration: German is missing from it and
    // becomes English, while ChineseSimplified is kept.
    EXPECT_EQ(QZBaseLanguageManager::Instance().Language(), expected) << language;
  }
}

TEST_F(QZBaseLanguageManagerTest, LooksTextsUpByModuleKeyAndEnglishText) {
  WriteFile("QZMyCenter", "German", "msgid \"News\"\nmsgstr \"Neuigkeiten\"\nmsgid \"About\"\nmsgstr \"Über uns\"\n");
  // The Custom file is a second table for the same language. It redefines "News" and leaves
  // "About" out, which lets the checks below tell the two tables apart.
  WriteFile("QZMyCenter", "GermanCustom", "msgid \"News\"\nmsgstr \"Aktuelles\"\n");
  QZBaseLanguageManager& manager = Start("German", {"English", "German"});
  std::vector<std::string> announced;
  manager.OnModuleLanguageLoaded().Add([&announced](const std::string& key) { announced.push_back(key); });

  // Before the load the English text that was passed in comes back, so a caller can show something
  // without waiting.
  EXPECT_EQ(manager.GetModuleLocalizedText("QZMyCenter", "News"), "News");
  EXPECT_FALSE(manager.IsModuleLanguageLoaded("QZMyCenter"));
  Load(manager, "QZMyCenter");
  EXPECT_TRUE(log.Contains("Loading language files for module with key QZMyCenter"));
  EXPECT_TRUE(log.Contains("Language files loaded for module with key QZMyCenter for German"));
  EXPECT_EQ(announced, (std::vector<std::string>{"QZMyCenter"}));
  EXPECT_TRUE(manager.IsModuleLanguageLoaded("QZMyCenter"));
  EXPECT_EQ(manager.GetModuleLocalizedText("QZMyCenter", "News"), "Neuigkeiten");
  EXPECT_EQ(manager.GetModuleLocalizedText("QZMyCenter", "About"), "Über uns");
  // The last argument selects the custom table. "News" is found there, but "About" is not, and the
  // lookup then returns the English text "About" and does not try the ordinary table's "Über uns".
  EXPECT_EQ(manager.GetModuleLocalizedText("QZMyCenter", "News", true), "Aktuelles");
  EXPECT_EQ(manager.GetModuleLocalizedText("QZMyCenter", "About", true), "About");
  EXPECT_EQ(manager.GetModuleLocalizedText("QZMyCenter", "Support"), "Support");
  // "News" is known for QZMyCenter, but tables are kept per module, so asking through QZAccount
  // gives the English text back.
  EXPECT_EQ(manager.GetModuleLocalizedText("QZAccount", "News"), "News");

  // A loaded module calls back at once, before the call returns, and is not read again.
  bool again = false;
  manager.LoadModuleLanguage("QZMyCenter", [&again] { again = true; });
  EXPECT_TRUE(again);
  // Further frames give a second read time to announce itself; the count staying at one shows that
  // none was started.
  host->StepFrames(5);
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(QZBaseLanguageManagerTest, AMissingOrUnreadableFileFallsBackToEnglish) {
  WriteFile("QZUpdater", "English", "msgid \"Update\"\nmsgstr \"Update now\"\n");
  WriteFile("QZAccount", "English", "msgid \"Login\"\nmsgstr \"Log in\"\n");
  // The two trailing bytes are not valid UTF-8. The file is then refused as a whole, so "Login"
  // comes from the English table and not as a damaged German text.
  WriteFile("QZAccount", "German", std::string("msgid \"Login\"\nmsgstr \"Anmelden \xFF\xFE\"\n"));
  QZBaseLanguageManager& manager = Start("German", {"English", "German"});
  EXPECT_EQ(manager.Language(), QZBaseLanguage::German);

  // Fallback is decided per module and leaves two log lines: first the German attempt that loaded
  // nothing, then the English one that succeeded.
  Load(manager, "QZUpdater");
  EXPECT_TRUE(log.Contains("No language files loaded for module with key QZUpdater for German"));
  EXPECT_TRUE(log.Contains("Language files loaded for module with key QZUpdater for English"));
  EXPECT_EQ(manager.GetModuleLocalizedText("QZUpdater", "Update"), "Update now");

  Load(manager, "QZAccount");
  EXPECT_TRUE(log.Contains("No language files loaded for module with key QZAccount for German"));
  EXPECT_EQ(manager.GetModuleLocalizedText("QZAccount", "Login"), "Log in");
  // The language of the run stays as it was.
  EXPECT_EQ(manager.Language(), QZBaseLanguage::German);
}

TEST_F(QZBaseLanguageManagerTest, AModuleWithoutAnyFileStillCompletesWithEmptyTables) {
  QZBaseLanguageManager& manager = Start("German", {"German"});
  // The callback has to come even when there is nothing to read, or a launch waiting for it would
  // hang. The module counts as loaded, and both of its tables answer with the English text.
  Load(manager, "QZGameSettings");
  EXPECT_TRUE(manager.IsModuleLanguageLoaded("QZGameSettings"));
  EXPECT_EQ(manager.GetModuleLocalizedText("QZGameSettings", "Sound"), "Sound");
  EXPECT_EQ(manager.GetModuleLocalizedText("QZGameSettings", "Sound", true), "Sound");
}

TEST_F(QZBaseLanguageManagerTest, OnlyTheLatestRequestMadeDuringAReadIsCalledBack) {
  WriteFile("QZAnalytics", "English", "msgid \"Privacy\"\nmsgstr \"Your privacy\"\n");
  QZBaseLanguageManager& manager = Start("English", {"English"});
  int first = 0, second = 0;
  manager.LoadModuleLanguage("QZAnalytics", [&first] { ++first; });
  // Made before any frame is stepped, so the first read is still open. This callback takes the
  // place of the first one, and no second read is started.
  manager.LoadModuleLanguage("QZAnalytics", [&second] { ++second; });
  ASSERT_TRUE(StepUntil([&] { return second > 0; }));
  // Waiting ended with the second callback; these frames would reveal a late first one.
  host->StepFrames(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(log.CountContaining("Language files loaded for module with key QZAnalytics"), 1);
}

TEST_F(QZBaseLanguageManagerTest, TheFrameworkShipsItsOwnTableInEnglishAndChinese) {
  const std::vector<std::string> texts = {"Yes", "No", "A new version is available. Do you want to update now?",
                                          "Something went wrong, please try again."};
  QZBaseLanguageManager& english = Start("English", {"English", "ChineseSimplified"});
  Load(english, "QZBase");
  for (const auto& text : texts) EXPECT_EQ(english.GetModuleLocalizedText("QZBase", text), text);

  // This replaces the host, so the English manager above must not be used from here on.
  QZBaseLanguageManager& chinese = Start("ChineseSimplified", {"English", "ChineseSimplified"});
  Load(chinese, "QZBase");
  EXPECT_TRUE(log.Contains("Language files loaded for module with key QZBase for ChineseSimplified"));
  EXPECT_EQ(chinese.GetModuleLocalizedText("QZBase", "Yes"), "\xE6\x98\xAF");
  EXPECT_EQ(chinese.GetModuleLocalizedText("QZBase", "No"), "\xE5\x90\xA6");
  // The longer sentences are only required to differ from their English keys, so their wording can
  // be revised without touching this test.
  for (const auto& text : texts) EXPECT_NE(chinese.GetModuleLocalizedText("QZBase", text), text) << text;
}

}  // namespace
