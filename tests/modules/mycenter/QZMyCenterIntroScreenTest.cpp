/*
 * Drives the centre from the intro scene with simulated taps, keys and stepped frames, following
 * the path from the open button through the parents lock to the overlay and back out. The fixture
 * boots a whole world with the centre, analytics and a test module whose on-screen answer is a
 * static flag, then waits until the open button can be tapped. Enter() is the shared way in for a
 * test that needs the overlay open. Results are read from the singleton centre, the captured log
 * and the global multi-touch switch, often after a few stepped frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZBaseImplementer.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/IntroScreenManager.h"
#include "modules/parentslock/QZParentsLockManager.h"
#include "tests/modules/mycenter/MyCenterFixture.h"
#include "toolkit/ToolkitTypes.h"

namespace mycentertest {
namespace {

using QZ::MyCenter::QZMyCenter;

// As a base class of the fixture it is built before the fixture's members, so the types are
// registered before the host exists.
struct GameRegistered {
  GameRegistered() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    QZ::RegisterFrameworkTypes();
    QZ::RegisterModuleTypes();
    farm::RegisterFoundationTypes();
    farm::RegisterFarmTypes();
  }
};

// Another module whose page may cover the screen.
struct Cover {
  // Static because the fixture hands the registry only the module's type and holds no instance to
  // set. It outlives a test, which is why SetUp and TearDown both put it back to false.
  static bool& OnScreen() {
    static bool onScreen = false;
    return onScreen;
  }
};

class CoverModule : public QZ::Base::IQZBaseModuleProxy {
 public:
  void LoadAndInitializeModule() override {
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(std::string("QZGameSettings"));
  }
  std::string GetModuleKey() override { return "QZGameSettings"; }
  bool IsModuleOnScreen() override { return Cover::OnScreen(); }
  bool IsModuleInTheBackground() override { return false; }
  bool TryMoveModuleToScreen() override { return false; }
  bool TryMoveModuleToBackground() override { return false; }
};

// Both paths start at the object the centre instantiates when it loads, so they find nothing once
// the centre has unloaded.
const std::string kOpen = "QZMyCenterUI(Clone)/Canvas/OpenButton/Button";
const std::string kClose = "QZMyCenterUI(Clone)/Canvas/Overlay/Header/CloseButton/Button";

// The shipped intro screen opened on its own, as a returning child sees it: its framework glue
// launches the centre, the analytics module and a module that can cover the screen.
class QZMyCenterIntroScreenTest : public ::testing::Test, private GameRegistered {
 protected:
  QZMyCenterIntroScreenTest() : host(Config(), 60.0), ui(host) {}

  void SetUp() override {
    Cover::OnScreen() = false;
    // The clock is pinned so that a typed year gives the same age in every run: in June 2026, 1990
    // makes 35 or 36 and 2020 makes 5 or 6.
    engine::DateTime::SetClock([] { return engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc); });
    engine::Screen::SetSize(1920, 1080);
    engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(kRuntimeData),
                                 engine::TextAsset::StaticAssetType());
    using QZ::Base::IQZBaseModuleProxy;
    using Entry = QZ::Base::QZBaseImplementer<IQZBaseModuleProxy>;
    // The module list has to be in place before Boot, because the scene's glue launches the
    // modules from it.
    QZ::Base::QZBaseReflectionHelper::UseImplementersInWorld<IQZBaseModuleProxy>(
        {Entry::Of<QZMyCenter>("QZMyCenter"), Entry::Of<CoverModule>("QZGameSettings"),
         Entry::Of<QZ::Analytics::QZAnalytics>("QZAnalytics")});
    engine::StoredSettings::SetInt("GIT", 1);
    ASSERT_TRUE(host.GetWorld().Boot("IntroScene"));
    engine::SceneObject* events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    // The event system must outlive its scene: one test moves on to the map scene and then loads
    // the intro scene again.
    host.GetWorld().DontDestroyOnLoad(events);
    ASSERT_TRUE(host.StepUntil([] { return QZMyCenter::Instance().IsLoaded(); }, 10));
    QZ::Analytics::QZAnalytics::Instance().SensorsData().Initialize();
    ASSERT_TRUE(host.StepUntil([] { return OpenButton() && OpenButton()->Interactable(); }, 15));
  }
  void TearDown() override { Cover::OnScreen() = false; }

  static engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    return config;
  }
  // Looks the button up anew on each call and returns null while there is no overlay, so a wait
  // can poll it across a reload without holding an old pointer.
  static engine::Button* OpenButton() {
    engine::SceneObject* object = engine::ObjectFinder::Find(kOpen);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  }
  static QZMyCenter& Center() { return QZMyCenter::Instance(); }
  static bool LockShows() { return QZ::ParentsLock::QZParentsLockManager::IsActiveAndVisible(); }

  // Clicks one keypad key per digit, so "1990" clicks Key1, Key9, Key9 and Key0. It returns false
  // at the first key that cannot be clicked; true says nothing about whether the lock accepted the
  // year, so callers check that themselves.
  bool TypeIntoLock(const std::string& digits) {
    host.StepSeconds(0.6);
    for (char digit : digits) {
      if (!ui.Click(std::string("QZParentsLock(Clone)/UI/Landscape/Panel/Keypad/Key") + digit)) return false;
    }
    return true;
  }

  // Taps the open button and passes the lock.
  void Enter() {
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next line.
    ASSERT_TRUE(ui.Click(kOpen));
    ASSERT_TRUE(TypeIntoLock("1990"));
    host.StepFrames(1);
    ASSERT_TRUE(Center().UI()->IsShowing());
  }

  // The order of these members matters: the log is there before the host starts to write, and ui
  // is built on a finished host.
  test::LogCapture log;
  engine::HeadlessHost host;
  engine::UiDriver ui;
};

TEST_F(QZMyCenterIntroScreenTest, ATapWhileAnotherModuleCoversTheScreenDoesNothing) {
  // Raised only after SetUp has seen the button become tappable, so the tap itself still lands and
  // what is tested is how it is handled.
  Cover::OnScreen() = true;
  log.Clear();
  ASSERT_TRUE(ui.Click(kOpen));
  host.StepFrames(2);
  EXPECT_FALSE(LockShows());
  EXPECT_FALSE(Center().IsModuleOnScreen());
  // The prefix is shared by the tap, enter and fail events, so this shows the tap was not even
  // counted.
  EXPECT_FALSE(log.Contains("MyCenter_"));
}

TEST_F(QZMyCenterIntroScreenTest, APassedLockOpensTheOverlayAtItsStartWithOneFinger) {
  ASSERT_TRUE(ui.Click(kOpen));
  EXPECT_TRUE(log.Contains("Logging Event: MyCenter_Entry_Tap"));
  // The centre already counts as on screen while the lock is up, although its overlay is still
  // hidden.
  EXPECT_TRUE(Center().IsModuleOnScreen());
  EXPECT_TRUE(LockShows());
  EXPECT_FALSE(Center().UI()->_fullScreenOverlay->ActiveSelf());

  // Moved to the far end first; otherwise the later check for 0 could pass without any reset.
  Center().UI()->ScrollView()->SetHorizontalNormalizedPosition(1);
  ASSERT_TRUE(TypeIntoLock("1990"));
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("Logging Event: MyCenter_Enter"));
  // The success name is also the beginning of the failure name, so the check above alone would
  // pass on a failure too.
  EXPECT_FALSE(log.Contains("MyCenter_Enter_Fail"));
  EXPECT_TRUE(Center().UI()->_fullScreenOverlay->ActiveSelf());
  EXPECT_FLOAT_EQ(Center().UI()->ScrollView()->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_FALSE(engine::Input::MultiTouchEnabled());
  EXPECT_TRUE(Center().IsModuleOnScreen());
  // The adult's year of birth stays out of the whole log.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("1990"), std::string::npos) << line.text;
}

TEST_F(QZMyCenterIntroScreenTest, AFailedOrCancelledLockLeavesTheCentreOffScreen) {
  struct Case {
    const char* name;
    const char* digits;  // none: the lock is cancelled with the back key
  };
  for (const Case& c : {Case{"a child's year", "2020"}, Case{"cancelled", nullptr}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one world and one log. Without this the failure logged by the first case
    // would satisfy the check in the second.
    log.Clear();
    ASSERT_TRUE(ui.Click(kOpen));
    ASSERT_TRUE(LockShows());
    if (c.digits) {
      ASSERT_TRUE(TypeIntoLock(c.digits));
    } else {
      host.StepSeconds(0.6);
      ui.Device().Back();
    }
    ASSERT_TRUE(host.StepUntil([] { return !LockShows(); }, 5));
    host.StepFrames(2);
    EXPECT_TRUE(log.Contains("Logging Event: MyCenter_Enter_Fail"));
    EXPECT_FALSE(Center().IsModuleOnScreen());
    EXPECT_FALSE(Center().UI()->_fullScreenOverlay->ActiveSelf());
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
  }
}

TEST_F(QZMyCenterIntroScreenTest, TheCloseButtonAndTheBackKeyHideTheOverlay) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    Enter();
    if (backKey) {
      ui.Device().Back();
      // The back key is handled while frames are stepped, whereas the effect of the click below is
      // checked straight away.
      host.StepFrames(2);
    } else {
      ASSERT_TRUE(ui.Click(kClose));
    }
    EXPECT_FALSE(Center().UI()->IsShowing());
    EXPECT_FALSE(Center().UI()->_fullScreenOverlay->ActiveSelf());
    EXPECT_FALSE(Center().IsModuleOnScreen());
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
  }
}

TEST_F(QZMyCenterIntroScreenTest, LeavingTheIntroScreenUnloadsTheCentreAndComingBackLoadsItAgain) {
  engine::SceneObject* intro = engine::ObjectFinder::Find("IntroScreenManager");
  ASSERT_NE(intro, nullptr);
  intro->GetComponent<farm::IntroScreenManager>()->OnPressedPlay({});
  // Play hides the open button with its scale-out.
  host.StepFrames(1);
  EXPECT_FALSE(OpenButton()->Interactable());
  ASSERT_TRUE(host.StepUntil([this] { return host.GetWorld().Scenes().GetActiveScene().Name() == "MapScreen"; }, 15));
  // The singleton outlives the scene: Center() still answers, but it has no overlay to give.
  EXPECT_FALSE(Center().IsLoaded());
  EXPECT_FALSE(Center().IsModuleOnScreen());
  EXPECT_EQ(Center().UI(), nullptr);
  Center().ShowMyCenter();
  EXPECT_EQ(engine::ObjectFinder::Find("QZMyCenterUI(Clone)"), nullptr);

  host.GetWorld().Scenes().LoadScene("IntroScene");
  ASSERT_TRUE(host.StepUntil([] { return Center().IsLoaded(); }, 15));
  ASSERT_NE(Center().UI(), nullptr);
  // The start screen's glue shows the new open button by itself.
  ASSERT_TRUE(host.StepUntil([] { return OpenButton() && OpenButton()->Interactable(); }, 5));
  // The centre's own services register again with the new overlay.
  EXPECT_TRUE(Center().UI()->HasService("AboutUs"));
  EXPECT_TRUE(Center().UI()->HasService("Support"));
  // The log has run since before the first boot, so one line after two loads means the message is
  // written for the first load only.
  EXPECT_EQ(log.CountContaining("<color=teal>QZMyCenter</color>: Initialized."), 1);
  for (const auto& line : log.Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

}  // namespace
}  // namespace mycentertest
