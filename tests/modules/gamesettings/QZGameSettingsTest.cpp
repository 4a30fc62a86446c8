/*
 * Drives the game settings module in a headless world, mostly through clicks on its panel, and
 * checks that a change reaches the stored settings, the log, the module's events and the settings
 * proxy. Load starts the module and Open grants it the screen; the panel has to be open before a
 * test clicks in it. The core switches, SFX and Music, are stored by the module and can be forced
 * off and released by events. Custom rows only report to their listeners. Unloading drops the
 * panel, and the next load builds a new one from the stored states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/platform/StoredSettings.h"
#include "framework/core/QZGameSettingsProxy.h"
#include "framework/core/events/OnGameSettingShouldDisable.h"
#include "framework/core/events/OnGameSettingShouldEnable.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "modules/gamesettings/QZGameSettings.h"
#include "modules/gamesettings/QZGameSettingsToggleButton.h"
#include "tests/modules/mycenter/MyCenterFixture.h"

namespace {

using namespace QZ::Base::EventAggregator;
using QZ::Base::GameSettings::OnGameSettingShouldDisable;
using QZ::Base::GameSettings::OnGameSettingShouldEnable;
using QZ::Base::GameSettings::QZGameSettingsProxy;
using QZ::Base::GameSettings::QZGameSettingsProxySetting;
using QZ::GameSettings::QZCoreGameSettingType;
using QZ::GameSettings::QZGameSettings;
using QZ::GameSettings::QZGameSettingsToggleButton;

// Rows are looked up by adding their object name to this path, so renaming an object in the
// panel's template breaks the lookups and clicks here.
const std::string kContent = "QZGameSettingsOverlay(Clone)/Canvas/Panel/Scroll/Viewport/Content/";
const std::string kClose = "QZGameSettingsOverlay(Clone)/Canvas/Panel/CloseButton";

// The active half of a switch carries the toggled colours, the other half the untoggled ones.
void ExpectShowsHalf(const QZGameSettingsToggleButton& toggle, bool on) {
  // When the switch is off the pair is swapped: the off label takes ToggledTextColor and the on
  // label UntoggledTextColor.
  const engine::Color& onText = on ? QZGameSettingsToggleButton::ToggledTextColor
                                   : QZGameSettingsToggleButton::UntoggledTextColor;
  const engine::Color& offText = on ? QZGameSettingsToggleButton::UntoggledTextColor
                                    : QZGameSettingsToggleButton::ToggledTextColor;
  const engine::Color& onBg = on ? QZGameSettingsToggleButton::ToggledBackgroundColor
                                 : QZGameSettingsToggleButton::UntoggledBackgroundColor;
  EXPECT_EQ(toggle.IsToggledOn(), on);
  EXPECT_EQ(toggle.onText->color, onText);
  EXPECT_EQ(toggle.offText->color, offText);
  EXPECT_EQ(toggle.onBg->color, onBg);
}

// Builds on the centre's world, whose runtime data also switches the game settings on. LoadCenter
// is not called in these tests.
class QZGameSettingsTest : public mycentertest::MyCenterFixture {
 protected:
  // Reuses an existing module but adds a listener on every call, so a second Load on the same
  // module would write each toggle twice. Tests that load again either reset module first or call
  // LoadAndInitializeModule themselves.
  QZGameSettings& Load() {
    if (!module) module = std::make_shared<QZGameSettings>();
    module->LoadAndInitializeModule();
    GoLive();
    module->OnCoreSettingToggled.Add([this](const QZCoreGameSettingType& type, const bool& state) {
      toggled.push_back(QZ::GameSettings::ToString(type) + (state ? " on" : " off"));
    });
    return *module;
  }

  // Shows the panel as the registry does once it grants the screen.
  void Open() {
    QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Publish(QZGameSettings::GameSettingsServiceID);
    host.StepFrames(1);
  }

  // Counts lines, not occurrences: a line holding the text twice adds 1.
  size_t Count(const std::string& text) const {
    size_t count = 0;
    for (const auto& line : log.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
  }

  // The framework's proxy when the root made one, else one of the test's own.
  QZGameSettingsProxy& Proxy() {
    // Relies on the proxy's constructor to register the new object as Instance. The fixture keeps
    // it, so the reference handed out stays good for the rest of the test.
    if (!QZGameSettingsProxy::Instance()) ownProxy = std::make_unique<QZGameSettingsProxy>();
    return *QZGameSettingsProxy::Instance();
  }

  // Members of this class are destroyed before those of the base, so the module is released while
  // host, ui and log still exist.
  std::shared_ptr<QZGameSettings> module;
  std::unique_ptr<QZGameSettingsProxy> ownProxy;
  std::vector<std::string> toggled;
};

TEST_F(QZGameSettingsTest, AClickOnACoreSwitchStoresReportsAndTellsTheProxyOnce) {
  struct Case {
    const char* row;
    QZCoreGameSettingType type;
    QZGameSettingsProxySetting setting;
    const char* key;
    const char* event;
  };
  QZGameSettings& settings = Load();
  QZGameSettingsProxy& proxy = Proxy();
  Open();
  // The names do not line up everywhere: the Music row is stored under Music but reported as
  // GameSettings_BGM_Toggle.
  for (const Case& c : {Case{"SFX", QZCoreGameSettingType::SFX, QZGameSettingsProxySetting::SFX,
                             "QZGameSettings_SFX", "GameSettings_SFX_Toggle"},
                        Case{"Music", QZCoreGameSettingType::Music, QZGameSettingsProxySetting::Music,
                             "QZGameSettings_Music", "GameSettings_BGM_Toggle"}}) {
    SCOPED_TRACE(c.row);
    auto* toggle = engine::ObjectFinder::Find(kContent + c.row)->GetComponent<QZGameSettingsToggleButton>();
    ExpectShowsHalf(*toggle, true);
    EXPECT_TRUE(proxy.GetSettingState(c.setting));
    // Cleared in each round so that the counts below belong to this row's first click alone.
    toggled.clear();
    log.Clear();

    // The panel stays open a while: still one event per click.
    host.StepSeconds(2);
    ASSERT_TRUE(ui.Click(kContent + c.row + "/Switch"));
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check too. The second click does the same the other way round, with fallback 0 and
    // expected 1.
    EXPECT_EQ(engine::StoredSettings::GetInt(c.key, 1), 0);
    EXPECT_EQ(Count(std::string("Logging Event: ") + c.event + " with parameters: [State]"), 1u);
    EXPECT_EQ(toggled, std::vector<std::string>{std::string(c.row) + " off"});
    EXPECT_FALSE(proxy.GetSettingState(c.setting));
    EXPECT_FALSE(c.type == QZCoreGameSettingType::SFX ? settings.SFXEnabled() : settings.MusicEnabled());
    ExpectShowsHalf(*toggle, false);

    ASSERT_TRUE(ui.Click(kContent + c.row + "/Switch"));
    EXPECT_EQ(engine::StoredSettings::GetInt(c.key, 0), 1);
    EXPECT_TRUE(proxy.GetSettingState(c.setting));
    ExpectShowsHalf(*toggle, true);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(QZGameSettingsTest, TheStoredStatesSetTheSwitchesAtLoad) {
  // Stored before Load, because the module takes over the states while loading. Only SFX is
  // written, so Music shows its default, on, and a mix-up of the two keys would be noticed.
  engine::StoredSettings::SetInt("QZGameSettings_SFX", 0);
  QZGameSettings& settings = Load();
  EXPECT_FALSE(settings.SFXEnabled());
  EXPECT_TRUE(settings.MusicEnabled());
  ExpectShowsHalf(*settings.Overlay()->sfxButton, false);
  ExpectShowsHalf(*settings.Overlay()->musicButton, true);
}

TEST_F(QZGameSettingsTest, TheEntryRequestsTheScreenAndCloseOrBackHidesThePanel) {
  std::function<void()> open;
  int order = 0;
  // Subscribed before Load, since the module announces its entry while it loads; a later
  // subscriber would be left with an empty open. The id is checked because other services may
  // announce themselves through the same event.
  QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
      [&](const std::string& id, int o, engine::RectTransform*, const std::function<void()>& action) {
        if (id == "QZGameSettings") order = o, open = action;
      });
  std::vector<std::string> requests;
  QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Subscribe(
      [&](const std::string& key) { requests.push_back(key); });
  QZGameSettings& settings = Load();
  ASSERT_TRUE(open);
  EXPECT_EQ(order, 20);
  EXPECT_NE(settings.ButtonContent(), nullptr);
  EXPECT_FALSE(settings.IsModuleOnScreen());

  // The back key while the panel is hidden does nothing.
  notices.Take();
  // Take has just emptied the list, so whatever is found below was caused by the back key.
  ui.Device().Back();
  host.StepFrames(2);
  EXPECT_TRUE(notices.Take().empty());

  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    requests.clear();
    // The entry's action only asks for the screen. The test publishes no grant itself; it has come
    // from the framework by the time the next frame is stepped.
    open();
    EXPECT_EQ(requests, std::vector<std::string>{"QZGameSettings"});
    host.StepFrames(1);
    EXPECT_TRUE(settings.IsModuleOnScreen());
    EXPECT_TRUE(log.Contains("QZGameSettings OnModuleScreenGrantedEvent"));
    EXPECT_EQ(notices.Take(), std::vector<std::string>{"OnModuleOnScreenEvent QZGameSettings on"});
    if (backKey) {
      ui.Device().Back();
      host.StepFrames(2);
    } else {
      ASSERT_TRUE(ui.Click(kClose));
    }
    EXPECT_FALSE(settings.IsModuleOnScreen());
    // Closing is not the same as moving to the background: afterwards the module is in neither
    // state.
    EXPECT_FALSE(settings.IsModuleInTheBackground());
    EXPECT_EQ(notices.Take(), std::vector<std::string>{"OnModuleOnScreenEvent QZGameSettings off"});
  }
}

TEST_F(QZGameSettingsTest, TheModuleHandsTheScreenToAnotherAndTakesItBack) {
  QZGameSettings& settings = Load();
  // A module that is not on screen has nothing to hand over, so the move is refused.
  EXPECT_FALSE(settings.TryMoveModuleToBackground());
  Open();
  notices.Take();
  EXPECT_TRUE(settings.TryMoveModuleToBackground());
  EXPECT_TRUE(settings.IsModuleInTheBackground());
  // In the background the overlay still exists but is hidden, which lets the module come back
  // without a new grant.
  EXPECT_FALSE(settings.Overlay()->IsShowing());
  EXPECT_TRUE(settings.TryMoveModuleToScreen());
  EXPECT_FALSE(settings.IsModuleInTheBackground());
  EXPECT_TRUE(settings.IsModuleOnScreen());
  EXPECT_EQ(notices.Take(), (std::vector<std::string>{"OnModuleOnScreenEvent QZGameSettings off",
                                                      "OnModuleOnScreenEvent QZGameSettings on"}));
  // Another key's grant is not this module's.
  QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Publish("QZMyCenter");
  EXPECT_TRUE(notices.Take().empty());
}

TEST_F(QZGameSettingsTest, ForcingGivesTheStoredStateBackWithoutStoringOrRecolouring) {
  for (bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "left on" : "left off");
    engine::StoredSettings::SetInt("QZGameSettings_SFX", stored ? 1 : 0);
    // Dropping the module makes Load build a new one, which reads the state just stored and has
    // only one listener on it.
    module.reset();
    QZGameSettings& settings = Load();
    QZGameSettingsProxy& proxy = Proxy();
    toggled.clear();
    QZBaseEventAggregator::GetEvent<OnGameSettingShouldDisable>().Publish(QZGameSettingsProxySetting::SFX);
    EXPECT_FALSE(settings.SFXEnabled());
    EXPECT_FALSE(proxy.GetSettingState(QZGameSettingsProxySetting::SFX));
    EXPECT_TRUE(log.Contains("Toggling SFX to False"));
    // Enabling releases the force and does not simply switch on. With a stored 1 the reports are
    // "SFX off", "SFX on"; with a stored 0 they are "SFX off", "SFX off".
    QZBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Publish(QZGameSettingsProxySetting::SFX);
    EXPECT_EQ(settings.SFXEnabled(), stored);
    EXPECT_EQ(proxy.GetSettingState(QZGameSettingsProxySetting::SFX), stored);
    EXPECT_EQ(toggled, (std::vector<std::string>{"SFX off", stored ? "SFX on" : "SFX off"}));
    // The fallback -1 tells a missing key from a stored 0. The forced state must not be written,
    // or the player's own choice would be lost.
    EXPECT_EQ(engine::StoredSettings::GetInt("QZGameSettings_SFX", -1), stored ? 1 : 0);
    // The switch keeps showing the stored choice, whatever is being forced.
    ExpectShowsHalf(*settings.Overlay()->sfxButton, stored);
    // Unloads the panel so that the next round does not find two of them.
    QZBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Publish();
  }
}

TEST_F(QZGameSettingsTest, CustomRowsReportTheirTapsAndToggles) {
  // A row asked for before loading is dropped, not kept for later: no button appears, and the
  // click further down reaches ResetProgress1.
  QZ::GameSettings::QZGameSettings::Instance().AddCustomSettingButton("Early", "Early", "");
  EXPECT_EQ(engine::ObjectFinder::Find("QZGameSettingsButton(Clone)"), nullptr);

  QZGameSettings& settings = Load();
  std::vector<std::string> seen;
  settings.OnCustomButtonTapped.Add([&](const std::string& id) { seen.push_back("tap " + id); });
  settings.OnCustomSettingToggled.Add(
      [&](const std::string& id, const bool& on) { seen.push_back(id + (on ? " on" : " off")); });
  settings.AddCustomSettingButton("ResetProgress1", "Reset Progress1", "");
  settings.AddCustomToggleableSettingButton("Vegetarian", "Vegetarian", false, "");
  Open();

  // Custom rows carry the name of their template, not their id, so this path works as long as
  // there is one switch row.
  auto* toggle = engine::ObjectFinder::Find(kContent + "QZGameSettingsToggleButton(Clone)")
                     ->GetComponent<QZGameSettingsToggleButton>();
  ExpectShowsHalf(*toggle, false);
  EXPECT_FALSE(toggle->iconImage->GetSceneObject()->ActiveSelf());
  ASSERT_TRUE(ui.Click(kContent + "QZGameSettingsButton(Clone)/Tap"));
  ASSERT_TRUE(ui.Click(kContent + "QZGameSettingsToggleButton(Clone)/Switch"));
  // Vegetarian was added as off, so its first click reports on.
  EXPECT_EQ(seen, (std::vector<std::string>{"tap ResetProgress1", "Vegetarian on"}));
  EXPECT_EQ(Count("Logging Event: GameSettings_ResetProgress1_Tap"), 1u);
  EXPECT_EQ(Count("Logging Event: GameSettings_Vegetarian_Toggle with parameters: [State]"), 1u);
  // Custom switches are the game's to keep.
  EXPECT_FALSE(engine::StoredSettings::HasKey("QZGameSettings_Vegetarian"));
  // This list is fed by OnCoreSettingToggled, which custom switches do not raise.
  EXPECT_TRUE(toggled.empty());
}

TEST_F(QZGameSettingsTest, ACustomRowsIconIsLoadedWhileItIsEnabled) {
  QZGameSettings& settings = Load();
  settings.AddCustomSettingButton("Happy", "Happy", "PopupHeaderIcons/Bimble_Happy");
  // The argument true includes inactive objects, needed because the panel is still hidden. The row
  // just added is the last one in the list.
  engine::Ref<QZ::GameSettings::QZGameSettingsButton> row(
      settings.Overlay()->buttonParent->GetSceneObject()->GetComponentsInChildren<QZ::GameSettings::QZGameSettingsButton>(
          true).back());
  ASSERT_TRUE(row);
  engine::Image* icon = row->iconImage.Get();
  // Hidden with its panel: nothing loaded yet.
  EXPECT_EQ(icon->sprite, nullptr);
  EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf());
  Open();
  ASSERT_NE(icon->sprite, nullptr);
  // Loading the same path again gives the same sprite object, so comparing pointers is enough.
  EXPECT_EQ(icon->sprite, engine::Resources::Get().Load<engine::Sprite>("PopupHeaderIcons/Bimble_Happy"));
  ASSERT_TRUE(ui.Click(kClose));
  // Hiding the panel disables the row, which lets go of its sprite; opening it again loads the
  // sprite anew.
  EXPECT_EQ(icon->sprite, nullptr);
  Open();
  EXPECT_NE(icon->sprite, nullptr);
}

TEST_F(QZGameSettingsTest, ASwitchTemplateWithoutASwitchAddsNoRowAndSaysSoOnce) {
  QZGameSettings& settings = Load();
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate("QZGameSettingsToggleButton");
  ASSERT_NE(prototype, nullptr);
  // This changes the template itself, not a copy, so rows made from it afterwards lack the
  // component. The removal has to be immediate, because a row is created a few lines further on.
  engine::Object::DestroyImmediate(prototype->GetComponent<QZGameSettingsToggleButton>());
  log.Clear();
  settings.AddCustomToggleableSettingButton("Vegetarian", "Vegetarian", true, "");
  Open();
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  // The incomplete row must not stay behind under the content either.
  EXPECT_EQ(engine::ObjectFinder::Find(kContent + "QZGameSettingsToggleButton(Clone)"), nullptr);
}

TEST_F(QZGameSettingsTest, UnloadingDropsThePanelAndTheNextLoadShowsAFreshOne) {
  QZGameSettings& settings = Load();
  settings.AddCustomSettingButton("ResetProgress1", "Reset Progress1", "");
  Open();
  // Switches Music off so that the new panel has something other than the defaults to show.
  ASSERT_TRUE(ui.Click(kContent + "Music/Switch"));
  // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
  engine::Ref<QZ::GameSettings::QZGameSettingsOverlay> first(settings.Overlay());

  QZBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Publish();
  host.StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(settings.Overlay(), nullptr);
  EXPECT_FALSE(settings.IsModuleOnScreen());
  // Only the panel goes; the module object stays initialised and can be loaded again.
  EXPECT_TRUE(settings.IsInitialized());
  // Nothing of the old panel answers any more.
  QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Publish("QZGameSettings");
  EXPECT_FALSE(settings.IsModuleOnScreen());

  // Called directly and not through Load, which would add a second listener to the same module.
  settings.LoadAndInitializeModule();
  ASSERT_NE(settings.Overlay(), nullptr);
  ExpectShowsHalf(*settings.Overlay()->sfxButton, true);
  ExpectShowsHalf(*settings.Overlay()->musicButton, false);
  Open();
  EXPECT_TRUE(settings.IsModuleOnScreen());
  EXPECT_NE(engine::ObjectFinder::Find(kContent + "SFX"), nullptr);
  // Custom rows do not survive an unload. The core rows come back by themselves, while the game
  // has to add its own again.
  EXPECT_EQ(engine::ObjectFinder::Find(kContent + "QZGameSettingsButton(Clone)"), nullptr);
}

}  // namespace
