/*
 * Runs the app group manager on simulated platforms and checks the list of installed apps that it
 * keeps as JSON in a shared folder. Each manager test builds a host from settings that name the
 * platform and the folder, calls Initialize, and then reads the result from the singleton, the
 * saved file or the captured log. Files that the manager should find are written before Initialize
 * runs. Two further tests cover parsing of bool text and the iOS version check.
 */
#include "framework/core/QZBaseAppGroupManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/serial/JsonUtility.h"
#include "engine/storage/Files.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/QZBaseBoolConverter.h"
#include "framework/core/QZBaseVersionChecker.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace QZ::Base;

namespace {

// The host takes these settings when it is built, so platform and folder are fixed before
// Initialize runs. An empty sharedFolder gives an empty app-group-folder setting, which the
// manager treats as having no group folder.
engine::WorldConfig OnPlatform(const std::string& platform, const std::filesystem::path& sharedFolder) {
  engine::WorldConfig config;
  config.settings["platform"] = platform;
  config.settings["app-group-folder"] = sharedFolder.string();
  config.settings["bundle-identifier"] = "com.quazo.farm";
  config.settings["dev-log"] = "true";
  return config;
}

// Reads the saved list without going through the manager, so file and memory are checked
// separately. The expectations are not fatal: unparsable text is recorded as a failure and the
// caller carries on with an empty list.
QZBaseAppGroupJSONData ReadList(const std::filesystem::path& file) {
  auto text = engine::Files::ReadAllText(file);
  EXPECT_TRUE(text.Ok()) << text.error;
  auto data = engine::JsonUtility::FromJson<QZBaseAppGroupJSONData>(text.value);
  EXPECT_TRUE(data.has_value());
  return data.value_or(QZBaseAppGroupJSONData{});
}

TEST(QZBaseAppGroupManager, OnAndroidTheListStaysEmptyAndNoFileIsTouched) {
  test::TempDir shared;
  engine::HeadlessHost host(OnPlatform("Android", shared.Path()));
  QZBaseAppGroupManager::Instance().Initialize();
  EXPECT_TRUE(QZBaseAppGroupManager::Instance().GetInstalledAppsList().empty());
  // The setting does name a folder here, yet on this platform the path comes back empty.
  EXPECT_EQ(QZBaseAppGroupManager::GetSharedFolderPath(), "");
  EXPECT_TRUE(std::filesystem::is_empty(shared.Path()));
}

TEST(QZBaseAppGroupManager, OnIOSGoneAppsAreDroppedAndThisAppIsAdded) {
  test::TempDir shared;
  test::TempDir otherGame;
  QZBaseAppGroupJSONData list;
  // The first path was not created while the second is a live temporary folder, so existence on
  // disk is what separates the entry that is dropped from the one that is kept.
  list.appDatas = {{"com.quazo.gone", (shared.Path() / "deleted-folder").string()},
                   {"com.quazo.zoo", otherGame.Path().string()}};
  shared.Write("QZGamesGroupData.json", engine::JsonUtility::ToJson(list));

  engine::HeadlessHost host(OnPlatform("IPhonePlayer", shared.Path()));
  test::LogCapture log;
  QZBaseAppGroupManager::Instance().Initialize();

  EXPECT_EQ(QZBaseAppGroupManager::Instance().GetInstalledAppsList(),
            (std::vector<std::string>{"com.quazo.zoo", "com.quazo.farm"}));
  const QZBaseAppGroupJSONData written = ReadList(shared.Path() / "QZGamesGroupData.json");
  // Fatal because the next lines read element 1, which a shorter list would not have.
  ASSERT_EQ(written.AppDatas().size(), 2u);
  EXPECT_EQ(written.AppDatas()[1].BundleID(), "com.quazo.farm");
  EXPECT_EQ(written.AppDatas()[1].DataPath(), engine::Application::persistentDataPath());
  EXPECT_TRUE(log.Contains("Removed com.quazo.gone from QZGamesGroupData.json"));
  EXPECT_TRUE(log.Contains("Added App Data for com.quazo.farm into App Group Data."));
  // The numbers start at 1 and follow the final list, after the removal and the addition.
  EXPECT_TRUE(log.Contains("Apps in App Group:\n1. com.quazo.zoo\n2. com.quazo.farm\n"));
}

TEST(QZBaseAppGroupManager, OnIOSAnUnreadableOrEmptyListStartsANewOne) {
  // Empty text, text that is not JSON, and valid JSON with an array at the top instead of an
  // object. All three must be taken as null data and end in a saved list of one entry.
  for (const std::string& content : std::vector<std::string>{"", "not json", "[1, 2]"}) {
    // Puts the content into a failure message, as the three rounds share the same expectations.
    SCOPED_TRACE(content);
    test::TempDir shared;
    shared.Write("QZGamesGroupData.json", content);
    engine::HeadlessHost host(OnPlatform("IPhonePlayer", shared.Path()));
    test::LogCapture log;
    QZBaseAppGroupManager::Instance().Initialize();

    EXPECT_EQ(QZBaseAppGroupManager::Instance().GetInstalledAppsList(), (std::vector<std::string>{"com.quazo.farm"}));
    EXPECT_TRUE(log.Contains("App Groups Data was null, creating new data."));
    EXPECT_EQ(ReadList(shared.Path() / "QZGamesGroupData.json").AppDatas().size(), 1u);
  }
}

TEST(QZBaseAppGroupManager, AnAppAlreadyListedIsNotAddedTwice) {
  test::TempDir shared;
  engine::HeadlessHost host(OnPlatform("IPhonePlayer", shared.Path()));
  QZBaseAppGroupManager::Instance().Initialize();
  // The second call meets the entry saved by the first, so the bundle identifier must still appear
  // once.
  QZBaseAppGroupManager::Instance().Initialize();
  EXPECT_EQ(QZBaseAppGroupManager::Instance().GetInstalledAppsList(), (std::vector<std::string>{"com.quazo.farm"}));
}

TEST(QZBaseAppGroupManager, OnIOSWithoutASharedFolderTheAppIsNotInTheGroup) {
  engine::HeadlessHost host(OnPlatform("IPhonePlayer", ""));
  test::LogCapture log;
  QZBaseAppGroupManager::Instance().Initialize();
  EXPECT_TRUE(QZBaseAppGroupManager::Instance().GetInstalledAppsList().empty());
  EXPECT_TRUE(log.Contains("group.com.quazo.games"));
}

TEST(QZBaseAppGroupManager, ASaveErrorIsLoggedAndTheListStillHoldsTheApp) {
  test::TempDir shared;
  // A directory takes the name of the list file, so the file cannot be written. Its child keeps it
  // from being replaced as an empty directory could be.
  std::filesystem::create_directories(shared.Path() / "QZGamesGroupData.json" / "in-the-way");
  engine::HeadlessHost host(OnPlatform("IPhonePlayer", shared.Path()));
  test::LogCapture log;
  QZBaseAppGroupManager::Instance().Initialize();
  EXPECT_TRUE(log.Contains("Failed to save App Groups Data: "));
  EXPECT_EQ(QZBaseAppGroupManager::Instance().GetInstalledAppsList(), (std::vector<std::string>{"com.quazo.farm"}));
}

TEST(QZBaseBoolConverter, ReadsTheUsualSpellingsAndRejectsTheRest) {
  // Letter case does not matter and an empty string counts as false. Text is not trimmed: " true"
  // with its leading space is rejected, as are "yes" and "no".
  const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
      {"true", true}, {"TRUE", true},  {"t", true},     {"1", true},          {"T", true},
      {"false", false}, {"False", false}, {"f", false},  {"0", false},        {"", false},
      {"yes", std::nullopt}, {"2", std::nullopt}, {" true", std::nullopt}, {"no", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_EQ(QZBaseBoolConverter::ToBoolean(text, &error), expected);
    // The message must be present exactly when there is no result; a successful conversion leaves
    // error empty.
    EXPECT_EQ(error, expected ? "" : "You can't cast a weird value to a bool!");
  }
  std::string error;
  // A missing value is not the same as an empty one: "" gives false, while nullopt gives no result
  // and the error text.
  EXPECT_EQ(QZBaseBoolConverter::ToBoolean(std::nullopt, &error), std::nullopt);
  EXPECT_EQ(error, "You can't cast a weird value to a bool!");
}

TEST(QZBaseVersionChecker, NoPlatformReportsAnIOSVersion) {
  for (const std::string& platform : {std::string("Android"), std::string("IPhonePlayer")}) {
    engine::WorldConfig config;
    config.settings["platform"] = platform;
    engine::HeadlessHost host(config);
    EXPECT_FALSE(QZBaseVersionChecker::IsEqualOrHigheriOSVersionThan("9.0")) << platform;
  }
}

}  // namespace
