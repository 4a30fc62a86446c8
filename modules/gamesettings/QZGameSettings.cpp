/*
 * Ties together the event bus, the settings panel and the stored switches. LoadAndInitializeModule
 * sets up handlers and state once, builds the panel and announces the module; a tap on its entry
 * only requests the screen, and the panel shows when a grant with this module's key comes back. A
 * switch tapped on the panel is stored, then passed to listeners and the proxy, while a state
 * forced from the bus is passed on without being stored. Handlers hold the module weakly, so a
 * shared_ptr must own it before it loads.
 */
#include "modules/gamesettings/QZGameSettings.h"

#include "engine/assets/Resources.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZGameSettingsProxy.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnGameSettingShouldDisable.h"
#include "framework/core/events/OnGameSettingShouldEnable.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "framework/root/QZBase.h"
#include "modules/gamesettings/GameSettingsDataManager.h"
#include "modules/gamesettings/QZGameSettingsLogger.h"

namespace QZ::GameSettings {
namespace {

using namespace Base::EventAggregator;
using Base::GameSettings::OnGameSettingShouldDisable;
using Base::GameSettings::OnGameSettingShouldEnable;
using Base::GameSettings::QZGameSettingsProxySetting;

// Held as a world service, so the instance belongs to one world and another world starts without
// it.
struct Instances : engine::WorldService {
  std::shared_ptr<QZGameSettings> instance;
};

template <class E>
E& Bus() {
  return QZBaseEventAggregator::GetEvent<E>();
}

// Returns null after logging when the template is missing, so the module can still load without
// that part.
engine::SceneObject* Build(const std::string& path) {
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(path);
  if (!prototype) {
    QZGameSettingsLogger::LogError(QZGameSettings::CLASS_NAME, "The template " + path + " is missing.");
    return nullptr;
  }
  return engine::Instantiate(prototype);
}

}  // namespace

QZGameSettings::QZGameSettings() = default;

// The weak pointers in the handlers have already expired here, so this is only about not leaving
// dead entries on the bus. The two flags tell which subscriptions exist.
QZGameSettings::~QZGameSettings() {
  // A registry outliving its world has no bus to leave.
  if (!engine::World::TryCurrent()) return;
  // The panel belongs to the world, which may be tearing down; only the bus is left here.
  if (loaded) {
    Bus<OnAllServicesDisabled>().Unsubscribe(unloadHandler);
    Bus<OnModuleScreenGrantedEvent>().Unsubscribe(grantedHandler);
    Bus<OnModuleScreenDeniedEvent>().Unsubscribe(deniedHandler);
  }
  // These two subscriptions are made once and outlast an unload, so they depend on isInitialized
  // and not on loaded.
  if (isInitialized) {
    Bus<OnGameSettingShouldEnable>().Unsubscribe(enableHandler);
    Bus<OnGameSettingShouldDisable>().Unsubscribe(disableHandler);
  }
}

QZGameSettings& QZGameSettings::Instance() {
  Instances& instances = engine::World::Current().Service<Instances>();
  if (!instances.instance) instances.instance = std::make_shared<QZGameSettings>();
  return *instances.instance;
}

void QZGameSettings::LoadAndInitializeModule() {
  if (!isInitialized) InitializeOnce();
  // A second load first destroys the old panel and takes its handlers off, so no handler is
  // subscribed twice.
  if (loaded) UnloadService();
  BuildEntryAndPanel();
  Bus<OnAllServicesDisabled>().Subscribe(unloadHandler);
  Bus<OnModuleScreenGrantedEvent>().Subscribe(grantedHandler);
  Bus<OnModuleScreenDeniedEvent>().Subscribe(deniedHandler);
  loaded = true;
  // Null when the entry could not be built or its transform is not a RectTransform; the module is
  // announced all the same.
  auto* content = gameSettingsButtonContent
                      ? dynamic_cast<engine::RectTransform*>(gameSettingsButtonContent->GetTransform())
                      : nullptr;
  std::weak_ptr<QZGameSettings> self = weak_from_this();
  // Published after the subscriptions above, so that a tap leading to a grant finds its handler in
  // place.
  Bus<OnSecondaryServiceInitialized>().Publish(GameSettingsServiceID, GameSettingsOrder, content, [self] {
    if (auto module = self.lock()) module->HandleOnOpenModuleButtonTapped();
  });
  Bus<OnModuleInitializedEvent>().Publish(GameSettingsServiceID);
}

void QZGameSettings::InitializeOnce() {
  engine::World::Current().Service<Instances>().instance = shared_from_this();
  Base::Language::QZBaseLanguageManager::Instance().LoadModuleLanguage(GameSettingsServiceID, nullptr);
  if (Base::QZBase* root = Base::QZBase::Instance()) {
    QZGameSettingsLogger::Log(CLASS_NAME,
                              "Version: " + root->RuntimeCoreData().gameSettingsInformationData.version);
  }
  // The module may be dropped by a registry of a later root; late notices must not reach it.
  std::weak_ptr<QZGameSettings> self = weak_from_this();
  enableHandler = [self](const QZGameSettingsProxySetting& setting) {
    if (auto module = self.lock()) module->OnSettingShouldEnable(setting);
  };
  disableHandler = [self](const QZGameSettingsProxySetting& setting) {
    if (auto module = self.lock()) module->OnSettingShouldDisable(setting);
  };
  unloadHandler = [self] {
    if (auto module = self.lock()) module->UnloadService();
  };
  grantedHandler = [self](const std::string& key) {
    if (auto module = self.lock()) module->HandleScreenGranted(key);
  };
  deniedHandler = [self](const std::string& key) {
    if (auto module = self.lock()) module->HandleScreenDenied(key);
  };
  coreToggledHandler = [self](const QZCoreGameSettingType& type, const bool& state) {
    if (auto module = self.lock()) module->HandleCoreSettingToggled(type, state);
  };
  customToggledHandler = [self](const std::string& id, const bool& state) {
    if (auto module = self.lock()) module->OnCustomSettingToggled.Invoke(id, state);
  };
  customTappedHandler = [self](const std::string& id) {
    if (auto module = self.lock()) module->OnCustomButtonTapped.Invoke(id);
  };
  closeHandler = [self] {
    if (auto module = self.lock()) module->HandleCloseButtonTapped();
  };
  // These stay subscribed through an unload, so the switches keep following the bus while there is
  // no panel.
  Bus<OnGameSettingShouldEnable>().Subscribe(enableHandler);
  Bus<OnGameSettingShouldDisable>().Subscribe(disableHandler);
  // Read before the first panel is built, because BuildEntryAndPanel hands both states to it.
  sfxEnabled = GameSettingsDataManager::GetToggleState(GameSettingsDataManager::Key(QZCoreGameSettingType::SFX));
  musicEnabled = GameSettingsDataManager::GetToggleState(GameSettingsDataManager::Key(QZCoreGameSettingType::Music));
  isInitialized = true;
}

void QZGameSettings::BuildEntryAndPanel() {
  gameSettingsButtonContent = Build(GameSettingsServiceButtonContentName);
  engine::SceneObject* panel = Build(OverlayResourcePath);
  QZGameSettingsOverlay* overlay = panel ? panel->GetComponent<QZGameSettingsOverlay>() : nullptr;
  // Without the component the panel can be neither shown nor hidden from here, so the new object
  // is destroyed at once.
  if (panel && !overlay) {
    QZGameSettingsLogger::LogError(CLASS_NAME, "The panel template has no QZGameSettingsOverlay.");
    engine::Object::Destroy(panel);
  }
  gameSettingsOverlay = overlay;
  if (!overlay) return;
  overlay->Initialize();
  // Done before the handlers are added, so filling in the states cannot be taken for a parent's
  // tap and stored.
  overlay->SetCoreStates(sfxEnabled, musicEnabled);
  overlay->OnCoreSettingToggled.Add(coreToggledHandler);
  overlay->OnCustomSettingToggled.Add(customToggledHandler);
  overlay->OnCustomSettingButtonTapped.Add(customTappedHandler);
  overlay->OnCloseButtonTapped.Add(closeHandler);
}

// Runs on OnAllServicesDisabled and before a repeated load. It leaves isInitialized and both
// switch fields alone, so a later load skips InitializeOnce and gives the new panel the states
// still held in memory.
void QZGameSettings::UnloadService() {
  if (!loaded) return;
  loaded = false;
  Bus<OnAllServicesDisabled>().Unsubscribe(unloadHandler);
  Bus<OnModuleScreenGrantedEvent>().Unsubscribe(grantedHandler);
  Bus<OnModuleScreenDeniedEvent>().Unsubscribe(deniedHandler);
  // Only the reference is dropped; the entry's transform was handed out with
  // OnSecondaryServiceInitialized, and the object is not destroyed here.
  gameSettingsButtonContent = nullptr;
  if (QZGameSettingsOverlay* overlay = gameSettingsOverlay.Get()) {
    overlay->OnCoreSettingToggled.Remove(coreToggledHandler);
    overlay->OnCustomSettingToggled.Remove(customToggledHandler);
    overlay->OnCustomSettingButtonTapped.Remove(customTappedHandler);
    overlay->OnCloseButtonTapped.Remove(closeHandler);
    engine::Object::Destroy(overlay->GetSceneObject());
  }
  gameSettingsOverlay = nullptr;
  // Otherwise a panel hidden before the unload would make TryMoveModuleToScreen show its successor
  // unasked.
  isInBackground = false;
}

bool QZGameSettings::IsModuleOnScreen() {
  QZGameSettingsOverlay* overlay = gameSettingsOverlay.Get();
  return isInitialized && overlay && overlay->IsShowing();
}

// Brings the panel back only after TryMoveModuleToBackground has hidden it. In other cases it just
// reports whether the panel is showing, so a panel never opened gives false and stays hidden.
bool QZGameSettings::TryMoveModuleToScreen() {
  if (isInBackground) {
    isInBackground = false;
    SetPanelShowing(true);
  }
  return IsModuleOnScreen();
}

bool QZGameSettings::TryMoveModuleToBackground() {
  if (!IsModuleOnScreen()) return false;
  // Set before hiding, so listeners to the event that SetPanelShowing publishes already see the
  // module as in the background.
  isInBackground = true;
  SetPanelShowing(false);
  return true;
}

void QZGameSettings::SetPanelShowing(bool show) {
  QZGameSettingsOverlay* overlay = gameSettingsOverlay.Get();
  if (!overlay) return;
  if (show) {
    overlay->Show();
  } else {
    overlay->Hide();
  }
  // Published on each call, even when the panel was already in that state; without a panel the
  // method has returned and nothing is published.
  Bus<OnModuleOnScreenEvent>().Publish(GameSettingsServiceID, show);
}

void QZGameSettings::HandleOnOpenModuleButtonTapped() {
  Bus<OnModuleScreenRequestEvent>().Publish(GameSettingsServiceID);
}

void QZGameSettings::HandleScreenGranted(const std::string& key) {
  // The event carries a module key, so a grant meant for another module must not open this panel.
  if (key != GameSettingsServiceID) return;
  QZGameSettingsLogger::Log(CLASS_NAME, GameSettingsServiceID + " OnModuleScreenGrantedEvent");
  isInBackground = false;
  SetPanelShowing(true);
}

void QZGameSettings::HandleScreenDenied(const std::string& key) {
  if (key != GameSettingsServiceID) return;
  QZGameSettingsLogger::Log(CLASS_NAME, GameSettingsServiceID + " OnModuleScreenDeniedEvent");
}

void QZGameSettings::HandleCloseButtonTapped() {
  // A closed panel does not count as one in the background, so TryMoveModuleToScreen will not
  // reopen it.
  isInBackground = false;
  SetPanelShowing(false);
}

// Handles a tap on the panel. The field and the disk are updated before anyone is told: switching
// SFX off stores 0 under QZGameSettings_SFX, and a listener that then reads SFXEnabled gets false.
void QZGameSettings::HandleCoreSettingToggled(QZCoreGameSettingType type, bool state) {
  (type == QZCoreGameSettingType::SFX ? sfxEnabled : musicEnabled) = state;
  GameSettingsDataManager::SaveToggleState(GameSettingsDataManager::Key(type), state);
  OnCoreSettingToggled.Invoke(type, state);
  UpdateProxy(type, state);
}

void QZGameSettings::UpdateProxy(QZCoreGameSettingType type, bool state) {
  // The proxy may be absent; the change then still stands in the field and has reached the
  // listeners.
  if (auto* proxy = Base::GameSettings::QZGameSettingsProxy::Instance()) {
    proxy->DoOnSettingChanged(ToProxySetting(type), state);
  }
}

// Returns to the parent's stored choice instead of simply switching on: with 0 stored, an enable
// event still gives off.
void QZGameSettings::OnSettingShouldEnable(QZGameSettingsProxySetting setting) {
  const QZCoreGameSettingType type = FromProxySetting(setting);
  ApplyForced(type, GameSettingsDataManager::GetToggleState(GameSettingsDataManager::Key(type)));
}

// Leaves the stored value alone, which is what lets OnSettingShouldEnable bring the choice back:
// with 1 stored, disable gives off and a later enable gives on.
void QZGameSettings::OnSettingShouldDisable(QZGameSettingsProxySetting setting) {
  ApplyForced(FromProxySetting(setting), false);
}

// Does what HandleCoreSettingToggled does except for the save. Adding a save here would overwrite
// the parent's choice with a forced state.
void QZGameSettings::ApplyForced(QZCoreGameSettingType type, bool state) {
  (type == QZCoreGameSettingType::SFX ? sfxEnabled : musicEnabled) = state;
  QZGameSettingsLogger::Log(CLASS_NAME, "Toggling " + ToString(type) + " to " + (state ? "True" : "False"));
  OnCoreSettingToggled.Invoke(type, state);
  UpdateProxy(type, state);
}

// The row goes to the current panel only and is not remembered here, so after an unload and a new
// load it has to be added again.
void QZGameSettings::AddCustomSettingButton(const std::string& id, const std::string& title,
                                            const std::string& pathInResources) {
  if (QZGameSettingsOverlay* overlay = gameSettingsOverlay.Get()) overlay->AddCustomButton(id, title, pathInResources);
}

// The caller supplies the starting state and must keep later ones itself: taps are only passed on
// through OnCustomSettingToggled, and this module stores nothing for custom rows.
void QZGameSettings::AddCustomToggleableSettingButton(const std::string& id, const std::string& title,
                                                      bool toggleState, const std::string& pathInResources) {
  if (QZGameSettingsOverlay* overlay = gameSettingsOverlay.Get()) {
    overlay->AddCustomToggleButton(id, title, toggleState, pathInResources);
  }
}

}  // namespace QZ::GameSettings
