/*
 * Opens the shipped intro scene in a headless world and checks the launch: resetting old saves,
 * loading the framework, the play button, the quit question and the cross-promotion signals. Open
 * prepares the stored settings, boots the scene and adds an event system so that taps reach the
 * UI. Most tests then step a second for the framework to load before they act on the manager or
 * the handler. Results are read from stored settings, the captured log and the handler's status.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/FrameworkTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/CrossPromotionMessager.h"
#include "game/foundation/shell/FarmMessages.h"
#include "game/foundation/shell/IntroScreenManager.h"
#include "game/foundation/shell/QZFrameworkHandler.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundPlayer.h"
#include "engine/scene/ObjectFinder.h"

using farm::CrossPromotionMessager;
using farm::FarmMessages;
using farm::IntroScreenManager;
using farm::QZFrameworkHandler;
using Status = farm::QZFrameworkHandler::CPAnimStatus;

namespace {

// As a base class this is constructed before the fixture's own members, so the types are
// registered before a host is created.
struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    QZ::RegisterFrameworkTypes();
    farm::RegisterFoundationTypes();
  }
};

// The shipped intro scene opened on its own (no splash), with the shipped map, loader and empty scenes.
class IntroScreenTest : public ::testing::Test, private Registered {
 protected:
  // Prepares and boots one launch. A null git leaves the "GIT" key unset by this call. The
  // settings are written before Boot because the intro scene checks the save version while it
  // starts. MONEY and PROGRESS stand for a saved game: whether they are still there afterwards
  // shows if a reset took place.
  void Open(const char* git = nullptr, std::map<std::string, std::string> settings = {}) {
    engine::WorldConfig config;
    config.settings = std::move(settings);
    host = std::make_unique<engine::HeadlessHost>(config, 50.0);
    engine::Input::SetDevice(input);
    if (git) engine::StoredSettings::SetInt("GIT", std::stoi(git));
    engine::StoredSettings::SetInt("MONEY", 7);
    engine::StoredSettings::SetInt("PROGRESS", 3);
    // A failed assertion leaves this helper only; the calling test goes on without the event
    // system and the first frames.
    ASSERT_TRUE(host->GetWorld().Boot("IntroScene"));
    // The splash would hand its event system over; here the test brings one.
    engine::SceneObject* events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    host->GetWorld().DontDestroyOnLoad(events);
    host->StepFrames(2);
  }
  IntroScreenManager* Intro() const {
    engine::SceneObject* object = engine::ObjectFinder::Find("IntroScreenManager");
    return object ? object->GetComponent<IntroScreenManager>() : nullptr;
  }
  std::string Active() const { return host->GetWorld().Scenes().GetActiveScene().Name(); }

  test::LogCapture log;
  std::shared_ptr<engine::ScriptedInputDevice> input = std::make_shared<engine::ScriptedInputDevice>();
  std::unique_ptr<engine::HeadlessHost> host;
};

// A missing version and "2" both wipe the save, while "1" keeps it. In each case the stored
// version is 1 afterwards.
TEST_F(IntroScreenTest, ASaveVersionOtherThanOneResetsTheSavedGame) {
  struct Case {
    const char* git;
    bool reset;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"2", true}, Case{"1", false}}) {
    SCOPED_TRACE(c.git ? c.git : "missing");
    // One log serves all cases, so each compares the count with its value from before.
    const int resetsBefore = log.CountContaining("starting with new save data");
    Open(c.git);
    EXPECT_EQ(engine::StoredSettings::GetInt("GIT"), 1);
    EXPECT_EQ(engine::StoredSettings::HasKey("MONEY"), !c.reset);
    EXPECT_EQ(engine::StoredSettings::HasKey("PROGRESS"), !c.reset);
    EXPECT_EQ(log.CountContaining("starting with new save data") - resetsBefore, c.reset ? 1 : 0);
    // Ends the old world before the next Open. The assignment there creates the new host first and
    // would otherwise have two alive at the same time.
    host.reset();
  }
}

TEST_F(IntroScreenTest, TheFrameworkLoadsThePulseRunsAndPlayLoadsTheMapOnce) {
  Open("1");
  ASSERT_NE(Intro(), nullptr);
  host->StepSeconds(1.0);
  EXPECT_TRUE(Intro()->isFrameworkLoaded);
  EXPECT_TRUE(log.Contains("FrameworkLoaded"));
  EXPECT_TRUE(Intro()->playBtnSequence.IsActive());
  auto* handler = engine::ObjectFinder::Find("QZFrameworkHandler")->GetComponent<QZFrameworkHandler>();
  EXPECT_EQ(handler->animStatus, Status::AnimIn);

  // Two presses with no frame between them: the first starts the loading and the second is
  // ignored, which the single log line shows.
  Intro()->OnPressedPlay({});
  Intro()->OnPressedPlay({});
  EXPECT_EQ(log.CountContaining("play pressed, loading MapScreen."), 1);
  EXPECT_FALSE(IntroScreenManager::_firstRun());
  EXPECT_EQ(handler->animStatus, Status::AnimOut);
  ASSERT_TRUE(host->StepUntil([this] { return Active() == "MapScreen"; }, 10));
}

// Cancel is tried first because it leaves the game running. The second back key press then has to
// open a new question box, whose other button quits.
TEST_F(IntroScreenTest, TheBackKeyAsksWhetherToQuitCancelStaysOkQuits) {
  Open("1", {{"language", "ChineseSimplified"}});
  host->StepSeconds(1.0);
  for (const char* button : {"Box/Button2", "Box/Button1"}) {
    SCOPED_TRACE(button);
    input->Back();
    host->StepFrames(3);
    engine::SceneObject* box = engine::ObjectFinder::Find("QZGenericPopup(Clone)");
    ASSERT_NE(box, nullptr);
    auto text = [box](const char* path) {
      return box->GetTransform()->Find(path)->GetSceneObject()->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Box/Message"), "你要离开农场吗？");
    EXPECT_EQ(text("Box/Button1/Text"), "确定");
    EXPECT_EQ(text("Box/Button2/Text"), "取消");
    // The tap lands at the centre of the button's rectangle on screen, so it goes through the
    // event system like a player's touch and does not call the button's handler directly.
    auto* rect = dynamic_cast<engine::RectTransform*>(box->GetTransform()->Find(button));
    input->Tap(engine::RectTransformUtility::ScreenRect(*rect).Center());
    host->StepFrames(3);
  }
  EXPECT_TRUE(log.Contains("IntroScene: staying."));
  EXPECT_TRUE(log.Contains("IntroScene: quitting."));
  EXPECT_TRUE(host->GetWorld().QuitRequested());
}

// A key without a text comes back unchanged. A known key gives its English text once the framework
// has had a second to load.
TEST_F(IntroScreenTest, TheGamesTextsFallBackToTheirKeys) {
  Open("1");
  EXPECT_EQ(FarmMessages::GetLocalizedMessage("Unknown"), "Unknown");
  host->StepSeconds(1.0);
  EXPECT_EQ(FarmMessages::GetLocalizedMessage(FarmMessages::QuitConfirm), "Do you want to leave the farm?");
}

// An "in" signal is ignored when the status is already AnimIn or InstantIn, and the "out" signals
// work the same way. The table walks through this: after AnimIn, CPInstantIn leaves AnimIn in
// place, and after CPInstantIn from an out state, CPAnimIn leaves InstantIn.
TEST_F(IntroScreenTest, TheHandlersCrossPromotionSignalsActOnlyOnAChange) {
  Open("1");
  host->StepSeconds(1.0);
  auto* handler = engine::ObjectFinder::Find("QZFrameworkHandler")->GetComponent<QZFrameworkHandler>();
  struct Case {
    // A plain function pointer is enough, because the lambdas in the table capture nothing and
    // convert to it.
    void (*signal)(QZFrameworkHandler*);
    Status after;
  };
  // The launch has already moved the status to AnimIn, so it is set back for the first signal to
  // count as a change.
  handler->animStatus = Status::None;
  const Case cases[] = {
      {[](QZFrameworkHandler* h) { h->CPAnimIn(); }, Status::AnimIn},
      {[](QZFrameworkHandler* h) { h->CPAnimIn(); }, Status::AnimIn},
      {[](QZFrameworkHandler* h) { h->CPInstantIn(); }, Status::AnimIn},
      {[](QZFrameworkHandler* h) { h->CPAnimOut(); }, Status::AnimOut},
      {[](QZFrameworkHandler* h) { h->CPInstantOut(); }, Status::AnimOut},
      {[](QZFrameworkHandler* h) { h->CPInstantIn(); }, Status::InstantIn},
      {[](QZFrameworkHandler* h) { h->CPAnimIn(); }, Status::InstantIn},
      {[](QZFrameworkHandler* h) { h->CPInstantOut(); }, Status::InstantOut},
  };
  int step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(step++);
    c.signal(handler);
    EXPECT_EQ(handler->animStatus, c.after);
  }
  EXPECT_EQ(log.CountContaining("CPAnimIn called"), 2);  // the launch's own and the first above

  // Settings changes reach the sound player.
  handler->OnSettingsDataChangedWithTypeHandler(QZ::Base::GameSettings::QZGameSettingsProxySetting::Music, false);
  // The setting tells whether music is on, so false has to arrive at the sound player as muted.
  // Sound effects follow the same rule.
  EXPECT_TRUE(QZCommon::SoundPlayer::MusicMuted());
  handler->OnSettingsDataChangedWithTypeHandler(QZ::Base::GameSettings::QZGameSettingsProxySetting::SFX, false);
  EXPECT_TRUE(QZCommon::SoundPlayer::SoundsMuted());
}

// The static signal reaches its subscribers through the relay object in the scene. No frame is
// stepped after subscribing, so the launch's own signal cannot get into the count.
TEST_F(IntroScreenTest, WithoutARelayTheSignalsDoNothing) {
  Open("1");
  int loaded = 0;
  CrossPromotionMessager::OnFrameworkLoaded().Add([&loaded] { ++loaded; });
  CrossPromotionMessager::FrameworkLoaded();
  EXPECT_EQ(loaded, 1);
  // Destroyed immediately, because the next signal follows without a frame in which a deferred
  // destruction could take effect. The subscriber stays registered but is no longer called.
  engine::Object::DestroyImmediate(engine::ObjectFinder::Find("CrossPromotionMessager"));
  CrossPromotionMessager::FrameworkLoaded();
  EXPECT_EQ(loaded, 1);
}

}  // namespace
