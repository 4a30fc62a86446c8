/*
 * Builds the settings panel's behaviour: it prepares the rows, turns their clicks into analytics
 * events and then into the public actions. Initialize has to run first, since it finds the buttons
 * and the scroll area the other methods use. The panel stores no setting itself; a switch row
 * holds the shown state, and listeners of the actions do the rest. Rows added later go through
 * CreateRow and get the same treatment as the built-in ones.
 */
#include "modules/gamesettings/QZGameSettingsOverlay.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "modules/gamesettings/QZGameSettingsAnalytics.h"
#include "modules/gamesettings/QZGameSettingsLogger.h"

namespace QZ::GameSettings {

void QZGameSettingsOverlay::Initialize() {
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  buttons.clear();
  // This loop must come before the core listeners below. A row's Initialize finds its button,
  // without which GetButton gives null and no click is routed, and a switch also registers its own
  // flip there, which has to run ahead of HandleCoreToggle.
  for (QZGameSettingsButton* row : GetSceneObject()->GetComponentsInChildren<QZGameSettingsButton>(true)) {
    row->Initialize();
    buttons.emplace_back(row);
  }
  scrollRect = GetSceneObject()->GetComponentInChildren<engine::ScrollRect>(true);
  if (QZGameSettingsUIButton* close = closeButton.Get()) {
    close->Initialize();
    // The listener holds a Ref and tests it, so a click after the panel is gone does nothing.
    close->AddOnClickListener([self = engine::Ref<QZGameSettingsOverlay>(this)] {
      if (self) self->OnCloseButtonTapped.Invoke();
    });
  }
  if (QZGameSettingsToggleButton* sfx = sfxButton.Get(); sfx && sfx->GetButton()) {
    sfx->GetButton()->onClick.AddListener(this, [this] { HandleCoreToggle(QZCoreGameSettingType::SFX); });
  }
  if (QZGameSettingsToggleButton* music = musicButton.Get(); music && music->GetButton()) {
    music->GetButton()->onClick.AddListener(this, [this] { HandleCoreToggle(QZCoreGameSettingType::Music); });
  }
  // Comes last because Hide resets the scroll area found above.
  Hide();
}

// Runs after the switch has flipped itself. With SFX on, a tap makes the state false, sends
// GameSettings_SFX_Toggle with Off and then raises OnCoreSettingToggled with SFX and false. A type
// other than SFX is handled as music.
void QZGameSettingsOverlay::HandleCoreToggle(QZCoreGameSettingType type) {
  QZGameSettingsToggleButton* toggle = type == QZCoreGameSettingType::SFX ? sfxButton.Get() : musicButton.Get();
  if (!toggle) return;
  const bool state = toggle->IsToggledOn();
  QZGameSettingsAnalytics::SendToggleEvent(type == QZCoreGameSettingType::SFX
                                               ? QZGameSettingsAnalytics::GameSettings_SFX_Toggle_EventName
                                               : QZGameSettingsAnalytics::GameSettings_BGM_Toggle_EventName,
                                           state);
  OnCoreSettingToggled.Invoke(type, state);
}

void QZGameSettingsOverlay::SetCoreStates(bool sfxEnabled, bool musicEnabled) {
  if (QZGameSettingsToggleButton* sfx = sfxButton.Get()) sfx->SetToggledState(sfxEnabled);
  if (QZGameSettingsToggleButton* music = musicButton.Get()) music->SetToggledState(musicEnabled);
}

void QZGameSettingsOverlay::Show() {
  GetSceneObject()->SetActive(true);
}

void QZGameSettingsOverlay::Hide() {
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
  GetSceneObject()->SetActive(false);
}

bool QZGameSettingsOverlay::IsShowing() const { return GetSceneObject()->ActiveSelf(); }

void QZGameSettingsOverlay::Update() {
  // The key raises the same action as the close button and does not call Hide itself; hiding is up
  // to the action's listener.
  if (IsShowing() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnCloseButtonTapped.Invoke();
}

engine::SceneObject* QZGameSettingsOverlay::CreateRow(const std::string& templateName) {
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(templateName);
  if (!prototype) {
    QZGameSettingsLogger::LogError(ClassName, "The button template " + templateName + " is missing.");
    return nullptr;
  }
  // Without an assigned buttonParent the row goes directly under the panel.
  engine::Transform* parent = buttonParent ? buttonParent.Get() : GetSceneObject()->GetTransform();
  return engine::Instantiate(prototype, parent, false);
}

// Ids are not compared, so adding one twice gives two rows that report the same id.
bool QZGameSettingsOverlay::AddCustomButton(const std::string& id, const std::string& title,
                                            const std::string& pathInResources) {
  engine::SceneObject* object = CreateRow(NormalButtonTemplateName);
  if (!object) return false;
  QZGameSettingsButton* row = object->GetComponent<QZGameSettingsButton>();
  if (!row) {
    QZGameSettingsLogger::LogError(ClassName, "The button template " + NormalButtonTemplateName +
                                                  " has no QZGameSettingsButton.");
    // Removes the copy already placed in the panel, so a failed call leaves no row behind.
    engine::Object::Destroy(object);
    return false;
  }
  row->Initialize();
  row->SetVisuals(title, pathInResources);
  buttons.emplace_back(row);
  if (engine::Button* target = row->GetButton()) {
    // Copies id, because the reference parameter may not outlive this call. The id "Rate" is
    // logged as GameSettings_Rate_Tap.
    target->onClick.AddListener(this, [this, id] {
      QZGameSettingsAnalytics::SendTapEvent("GameSettings_" + id + "_Tap");
      OnCustomSettingButtonTapped.Invoke(id);
    });
  }
  return true;
}

bool QZGameSettingsOverlay::AddCustomToggleButton(const std::string& id, const std::string& title, bool toggleState,
                                                  const std::string& pathInResources) {
  engine::SceneObject* object = CreateRow(ToggleButtonTemplateName);
  if (!object) return false;
  QZGameSettingsToggleButton* toggle = object->GetComponent<QZGameSettingsToggleButton>();
  if (!toggle) {
    // An unusable row would only confuse a parent: leave it out and say so once.
    QZGameSettingsLogger::LogError(ClassName, "The switch template " + ToggleButtonTemplateName +
                                                  " has no QZGameSettingsToggleButton.");
    engine::Object::Destroy(object);
    return false;
  }
  toggle->Initialize();
  toggle->SetVisuals(title, pathInResources);
  // Overrides the default state that Initialize has just painted.
  toggle->SetToggledState(toggleState);
  buttons.emplace_back(toggle);
  if (engine::Button* target = toggle->GetButton()) {
    engine::Ref<QZGameSettingsToggleButton> row(toggle);
    // Added after the switch's own flip, so it reads the new state: the id "Vibration" shown as on
    // sends GameSettings_Vibration_Toggle with Off at the first tap.
    target->onClick.AddListener(this, [this, id, row] {
      if (!row) return;
      const bool state = row->IsToggledOn();
      QZGameSettingsAnalytics::SendToggleEvent("GameSettings_" + id + "_Toggle", state);
      OnCustomSettingToggled.Invoke(id, state);
    });
  }
  return true;
}

}  // namespace QZ::GameSettings
