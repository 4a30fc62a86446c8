#include "framework/diagnostics/QZBaseTestMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DevConsoleService.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTypes.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnTestModeHiddenEvent.h"
#include "framework/core/events/OnTestModeToggledEvent.h"
#include "framework/data/QZBaseDataFetcherUrlManager.h"
#include "framework/diagnostics/QZConsole.h"
#include "framework/ui/popups/QZGenericMessagePopUp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace QZ::Base;
using namespace QZ::Base::TestMode;
using namespace QZ::Base::TestMode::Services;
using Tier = QZBaseTestModeTierType;
namespace Bus = QZ::Base::EventAggregator;

namespace {

TEST(QZBaseTestModeScramble, MatchesTheStoredFormByteForByte) {
  struct Case {
    std::string text, key, scrambled;
  };
  const std::vector<Case> cases = {
      {"TestModeData", "Farm", "EgQBGQsOFggCAAYM"},
      {R"({"isTestModeEnabled":true,"testModeTierType":2})", "Farm",
       "PUMbHhIEARkLDhYIAw8TDyoEFk98FQAYI01QGSMSBiApBRc5LwQAOT8RF098Uw8="},
      // The key counts UTF-16 units and uses their low byte; the text counts UTF-8 bytes.
      {"TestModeData", "农场", "yF/vTtFV+F/YW+hb"},
      {"é", "Farm", "hcg="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QZBaseTestModeDataManager::XORencrypt(c.text, c.key), c.scrambled) << c.text << " / " << c.key;
    EXPECT_EQ(QZBaseTestModeDataManager::XORdecrypt(c.scrambled, c.key), c.text) << c.scrambled;
  }
  EXPECT_EQ(QZBaseTestModeDataManager::XORdecrypt("not base64!", "Farm"), std::nullopt);
}

// Each start is a new world on the same data folder, as a new run of the application on one device.
class QZBaseTestModeTest : public ::testing::Test {
 protected:
  QZBaseTestModeTest() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
  }

  void Start(const std::string& runtimeData = "{}", std::map<std::string, std::string> settings = {}) {
    log.reset();
    host.reset();
    engine::WorldConfig config;
    config.dataDir = data.Path();
    config.settings = std::move(settings);
    config.settings["dev-log"] = "true";
    host = std::make_unique<engine::HeadlessHost>(config);
    log = std::make_unique<test::LogCapture>();
    engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(runtimeData),
                                 engine::TextAsset::StaticAssetType());
    toggledEvents.clear();
    hiddenEvents = 0;
    Bus::QZBaseEventAggregator::GetEvent<Bus::OnTestModeToggledEvent>().Subscribe(
        [this](bool enabled) { toggledEvents.push_back(enabled); });
    Bus::QZBaseEventAggregator::GetEvent<Bus::OnTestModeHiddenEvent>().Subscribe([this] { ++hiddenEvents; });
  }
  // Starts the framework as the game does: through the root.
  QZBaseTestMode& StartFramework(const std::string& runtimeData = "{}") {
    Start(runtimeData);
    QZBase::Instance();
    return QZBaseTestMode::Instance();
  }
  static std::optional<std::string> StoredJson() {
    const std::string key = QZBaseTestModeDataManager::StoringKey();
    if (!engine::StoredSettings::HasKey(key)) return std::nullopt;
    return QZBaseTestModeDataManager::XORdecrypt(engine::StoredSettings::GetString(key), "Farm");
  }
  static void StoreRecord(bool enabled, Tier tier) {
    QZBaseTestModeDataManager manager(false);
    manager.SetIsEnabled(enabled);
    manager.SetTierType(tier);
  }
  static bool ConsoleButtonShown() {
    return engine::World::Current().Service<engine::DevConsoleService>().OpenButtonVisible();
  }

  test::TempDir data;
  std::unique_ptr<engine::HeadlessHost> host;
  std::unique_ptr<test::LogCapture> log;
  std::vector<bool> toggledEvents;
  int hiddenEvents = 0;
};

TEST_F(QZBaseTestModeTest, AFirstStartIsOffOnProductionAndStoresThatRecord) {
  Start();
  QZBaseTestMode& testMode = QZBaseTestMode::Instance();
  std::vector<bool> toggles;
  testMode.OnTestModeToggled.Add([&toggles](bool enabled) { toggles.push_back(enabled); });
  testMode.Initialize();
  testMode.Initialize();

  EXPECT_EQ(toggles, (std::vector<bool>{false}));
  EXPECT_EQ(toggledEvents, (std::vector<bool>{false}));
  EXPECT_FALSE(testMode.IsEnabled());
  EXPECT_EQ(testMode.TierType(), Tier::Production);
  ASSERT_NE(testMode.Controls(), nullptr);
  EXPECT_FALSE(testMode.Controls()->IsShown());
  EXPECT_EQ(testMode.GetSceneObject()->Name(), "QZBaseTestMode");
  EXPECT_EQ(testMode.Controls()->GetSceneObject()->Name(), "QZBaseTestModeControls");
  EXPECT_FALSE(ConsoleButtonShown());

  EXPECT_EQ(StoredJson(), std::string(R"({"isTestModeEnabled":false,"testModeTierType":0})"));
  // Neither the key nor the value is readable text.
  EXPECT_FALSE(engine::StoredSettings::HasKey("TestModeData"));
  EXPECT_EQ(engine::StoredSettings::GetString(QZBaseTestModeDataManager::StoringKey()).find("TestMode"), std::string::npos);

  // A subscriber added now hears nothing until the next change.
  testMode.Controls()->ClickTestModeToggle();
  EXPECT_EQ(toggles, (std::vector<bool>{false}));
}

TEST_F(QZBaseTestModeTest, ForceTestModeOnSwitchesItOnShowsThePanelAndTheConsole) {
  QZBaseTestMode& testMode = StartFramework(R"({"baseInformationData": {"forceTestModeOn": true}})");
  EXPECT_TRUE(testMode.IsEnabled());
  EXPECT_TRUE(testMode.IsAllowed());
  EXPECT_TRUE(testMode.Controls()->IsShown());
  EXPECT_TRUE(testMode.Controls()->DisplaysTestModeOn());
  EXPECT_EQ(toggledEvents, (std::vector<bool>{true}));
  EXPECT_TRUE(engine::DevConsole::Exists());
  EXPECT_TRUE(ConsoleButtonShown());
  EXPECT_TRUE(log->Contains("Test mode is enabled."));
  EXPECT_EQ(StoredJson(), std::string(R"({"isTestModeEnabled":true,"testModeTierType":0})"));

  // The next start without the force keeps it on.
  EXPECT_TRUE(StartFramework().IsEnabled());
}

TEST_F(QZBaseTestModeTest, TheStoredTierHoldsWhileOnAndIsResetByTheStartAfterTheToggleTurnsItOff) {
  Start();
  StoreRecord(true, Tier::Staging);

  QZBaseTestMode& testMode = StartFramework();
  EXPECT_TRUE(testMode.IsEnabled());
  EXPECT_EQ(testMode.TierType(), Tier::Staging);
  EXPECT_EQ(testMode.Controls()->DisplayedTier(), Tier::Staging);
  // The data service of the run is the staging one.
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "https://data-staging.quazo.com/?");

  testMode.Controls()->ClickTestModeToggle();
  EXPECT_FALSE(testMode.IsEnabled());
  EXPECT_EQ(testMode.TierType(), Tier::Staging);
  EXPECT_FALSE(testMode.Controls()->DisplaysTestModeOn());
  EXPECT_TRUE(testMode.Controls()->IsShown());  // the panel stays to turn it on again
  EXPECT_EQ(toggledEvents, (std::vector<bool>{true, false}));
  EXPECT_FALSE(ConsoleButtonShown());
  EXPECT_TRUE(log->Contains("Toggled!"));
  EXPECT_TRUE(log->Contains("Disabling test mode."));

  QZBaseTestMode& restarted = StartFramework();
  EXPECT_FALSE(restarted.IsEnabled());
  EXPECT_EQ(restarted.TierType(), Tier::Production);
  EXPECT_EQ(QZBaseDataFetcherUrlManager::GetBaseUrl(), "https://data.quazo.com/?");
  EXPECT_EQ(StoredJson(), std::string(R"({"isTestModeEnabled":false,"testModeTierType":0})"));
  // Nothing in the interface can turn it on again: the panel is hidden and ignores clicks.
  restarted.Controls()->ClickTestModeToggle();
  EXPECT_FALSE(restarted.IsEnabled());
}

TEST_F(QZBaseTestModeTest, ClosingThePanelHidesItAndTheConsoleAndKeepsTheFlag) {
  QZBaseTestMode& testMode = StartFramework(R"({"baseInformationData": {"forceTestModeOn": true}})");
  testMode.Controls()->ClickCloseButton();
  EXPECT_FALSE(testMode.Controls()->IsShown());
  EXPECT_EQ(hiddenEvents, 1);
  EXPECT_FALSE(ConsoleButtonShown());
  EXPECT_TRUE(testMode.IsEnabled());
  EXPECT_TRUE(log->Contains("Closing controls."));
  EXPECT_TRUE(log->Contains("Hiding test mode."));
}

TEST_F(QZBaseTestModeTest, ChoosingATierAnnouncesTheQuitAndStoresTheTierWhenConfirmed) {
  QZBaseTestMode& testMode = StartFramework(R"({"baseInformationData": {"forceTestModeOn": true}})");
  testMode.Controls()->SelectTier(Tier::Production);  // the tier shown: nothing happens
  EXPECT_EQ(UI::QZGenericMessagePopUp::instance(), nullptr);

  testMode.Controls()->SelectTier(Tier::Preview);
  EXPECT_TRUE(log->Contains("Selecting Tier Preview."));
  EXPECT_FALSE(testMode.Controls()->IsShown());
  UI::QZGenericMessagePopUp* notice = UI::QZGenericMessagePopUp::instance();
  ASSERT_NE(notice, nullptr);
  const std::string expectedStart =
      "This app is going to quit now. The next time you open it, Test Mode is going to be set to the Preview tier.\n\n";
  const auto* message = notice->GetSceneObject()->GetTransform()->Find("Box/Message")->GetSceneObject()->GetComponent<engine::Text>();
  ASSERT_NE(message, nullptr);
  const std::string text = message->GetText();
  ASSERT_EQ(text.rfind(expectedStart, 0), 0u) << text;
  const std::string face = text.substr(expectedStart.size());
  const auto& faces = QZBaseTestMode::Faces();
  EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
  EXPECT_EQ(testMode.TierType(), Tier::Production);  // nothing stored before the button

  notice->genericMessagePopUpUI.Get()->OneButtonPopUpBtnPressed();
  EXPECT_EQ(testMode.TierType(), Tier::Preview);
  EXPECT_TRUE(host->GetWorld().QuitRequested());
  EXPECT_EQ(StoredJson(), std::string(R"({"isTestModeEnabled":true,"testModeTierType":1})"));
}

TEST_F(QZBaseTestModeTest, AnUnreadableRecordCountsAsNoneAndStartUpGoesOn) {
  const std::vector<std::string> storedValues = {
      "not base64 at all!",
      QZBaseTestModeDataManager::XORencrypt("not json", "Farm"),
      QZBaseTestModeDataManager::XORencrypt("[true, 2]", "Farm"),
      QZBaseTestModeDataManager::XORencrypt(R"({"isTestModeEnabled":true,"testModeTierType":9})", "Farm"),
      QZBaseTestModeDataManager::XORencrypt("\xff\xfe{", "Farm"),
  };
  for (const std::string& stored : storedValues) {
    Start();
    engine::StoredSettings::SetString(QZBaseTestModeDataManager::StoringKey(), stored);
    QZBase::Instance();
    EXPECT_TRUE(log->Contains("Initialization complete.")) << stored;
    EXPECT_TRUE(log->Contains("The stored test-mode record is unreadable")) << stored;
    EXPECT_FALSE(QZBaseTestMode::Instance().IsEnabled()) << stored;
    EXPECT_EQ(QZBaseTestMode::Instance().TierType(), Tier::Production) << stored;
    EXPECT_EQ(StoredJson(), std::string(R"({"isTestModeEnabled":false,"testModeTierType":0})")) << stored;
  }
}

TEST_F(QZBaseTestModeTest, MissingMembersOfTheStoredRecordKeepTheirDefaults) {
  Start();
  engine::StoredSettings::SetString(QZBaseTestModeDataManager::StoringKey(),
                                    QZBaseTestModeDataManager::XORencrypt(R"({"isTestModeEnabled":true})", "Farm"));
  QZBaseTestModeDataManager manager(false);
  EXPECT_TRUE(manager.Data().IsTestModeEnabled());
  EXPECT_EQ(manager.Data().TestModeTierType(), Tier::Production);
}

// The permission check against a test host on loopback.
class QZBaseTestModePermission : public QZBaseTestModeTest {
 protected:
  std::optional<bool> Ask(const std::string& phrase, engine::LoopbackHttpServer::Reply reply) {
    server.Script("/test_mode.txt", std::move(reply));
    std::map<std::string, std::string> settings = {{"test-mode-host", "127.0.0.1:" + std::to_string(server.Port())}};
    if (!phrase.empty()) settings["test-mode-phrase"] = phrase;
    Start("{}", settings);
    QZBase::Instance();
    QZBaseTestMode& testMode = QZBaseTestMode::Instance();
    std::optional<bool> answer;
    testMode.StartRoutine(testMode.PermissionRequestRoutine([&answer, &testMode](bool allowed) {
      answer = allowed;
      testMode.HandleOnPermissionRequestComplete(allowed);
    }));
    host->StepUntil([&answer] { return answer.has_value(); }, 30);
    return answer;
  }
  static engine::LoopbackHttpServer::Reply Body(int status, std::string body) {
    engine::LoopbackHttpServer::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
  }

  engine::LoopbackHttpServer server;
};

TEST_F(QZBaseTestModePermission, TheExactPhraseAllowsTestModeAndShowsThePanel) {
  EXPECT_EQ(Ask("open sesame", Body(200, "open sesame")), true);
  QZBaseTestMode& testMode = QZBaseTestMode::Instance();
  EXPECT_EQ(testMode.GetPermissionStatus(), QZBaseTestMode::PermissionStatus::Allowed);
  EXPECT_TRUE(testMode.Controls()->IsShown());
  EXPECT_FALSE(testMode.IsEnabled());  // allowed, but the stored flag is still off
  EXPECT_TRUE(log->Contains("Permission request completed."));
  EXPECT_TRUE(log->Contains("Enabling controls."));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(server.Requests()[0].Query("no_cache").has_value());
}

TEST_F(QZBaseTestModePermission, AnyOtherAnswerDisallowsIt) {
  EXPECT_EQ(Ask("open sesame", Body(200, "open sesame\n")), false);
  EXPECT_EQ(QZBaseTestMode::Instance().GetPermissionStatus(), QZBaseTestMode::PermissionStatus::Disallowed);
  EXPECT_FALSE(QZBaseTestMode::Instance().Controls()->IsShown());

  EXPECT_EQ(Ask("open sesame", Body(500, "open sesame")), false);
  EXPECT_TRUE(log->Contains("Permission request failed."));

  // With no phrase configured nothing matches, not even an empty reply.
  EXPECT_EQ(Ask("", Body(200, "")), false);
}

}  // namespace
