/*
 * Runs the tier picker of test mode: one button shows the chosen tier, and clicking it fans the
 * tier buttons in or out. A click flips areTiersVisible at once and then starts a timed routine,
 * so the flag tells where the fan is heading, not where the buttons are yet. Choosing another tier
 * updates the selected button first and raises OnTierSelected once the closing fan has finished.
 * The click listeners are added in Initialize.
 */
#include "framework/diagnostics/QZBaseTestModeTierSelector.h"

#include "engine/core/Transform.h"
#include "framework/diagnostics/QZConsole.h"
#include "framework/ui/tween/QZTweenTransform.h"

namespace QZ::Base::TestMode::Services {

// Keeps a drag of the button from also counting as a choice. With a null button only the console
// decides.
bool QZBaseTestModeTierSelector::ClickIgnored(const QZBaseTestModeButton* button) {
  return QZConsole::IsVisibleAndMaximized() || (button && button->IsDragged());
}

void QZBaseTestModeTierSelector::Initialize() {
  for (const QZBaseTestModeTierButtonConfig& config : tierButtonConfigs) {
    QZBaseTestModeButton* button = config.button.Get();
    if (!button) continue;
    // Copied out so that the listener holds the tier itself and not a reference into
    // tierButtonConfigs.
    const QZBaseTestModeTierType tier = config.tierType;
    button->onClick.AddListener([this, tier] { HandleTierClick(tier); });
    button->Initialize();
    button->ToggleButtonInstantly(areTiersVisible);
  }
  if (QZBaseTestModeButton* selected = tierSelectedButton.Get()) {
    selected->onClick.AddListener([this] { HandleSelectedTierClick(); });
    selected->ToggleButtonInstantly(false);
    selected->Initialize();
  }
}

std::vector<QZBaseTestModeButton*> QZBaseTestModeTierSelector::Buttons() const {
  std::vector<QZBaseTestModeButton*> buttons;
  if (QZBaseTestModeButton* selected = tierSelectedButton.Get()) buttons.push_back(selected);
  for (const QZBaseTestModeTierButtonConfig& config : tierButtonConfigs) {
    if (QZBaseTestModeButton* button = config.button.Get()) buttons.push_back(button);
  }
  return buttons;
}

// Raises no event, so it can also display a tier chosen elsewhere. The first config of that tier
// decides the look: a button text "Staging" becomes "Tier:\nStaging" on a copy, leaving the tier
// button as it was. With no matching config the tier is still recorded and the look stays.
void QZBaseTestModeTierSelector::ShowSelectedTier(QZBaseTestModeTierType tier) {
  selectedTierType = tier;
  QZBaseTestModeButton* selected = tierSelectedButton.Get();
  for (const QZBaseTestModeTierButtonConfig& config : tierButtonConfigs) {
    if (config.tierType != tier) continue;
    if (QZBaseTestModeButton* button = config.button.Get(); button && selected) {
      QZBaseTestModeButtonConfig look = button->GetConfig();
      look.buttonText = "Tier:\n" + look.buttonText;
      selected->ApplyConfig(look);
    }
    return;
  }
}

void QZBaseTestModeTierSelector::AnimateSelector(bool in, float duration) {
  if (QZBaseTestModeButton* selected = tierSelectedButton.Get()) selected->AnimateButton(in, duration);
}

void QZBaseTestModeTierSelector::HandleSelectedTierClick() {
  if (ClickIgnored(tierSelectedButton.Get())) return;
  areTiersVisible = !areTiersVisible;
  AnimateTiers(areTiersVisible, {});
}

void QZBaseTestModeTierSelector::HandleTierClick(QZBaseTestModeTierType tier) {
  // The flag drops before the closing fan starts, so further tier clicks during the closing end
  // here.
  if (!areTiersVisible) return;
  for (const QZBaseTestModeTierButtonConfig& config : tierButtonConfigs) {
    if (config.tierType == tier && ClickIgnored(config.button.Get())) return;
  }
  areTiersVisible = false;
  // Choosing the current tier again just closes the fan; listeners hear only of a change.
  if (tier == selectedTierType) {
    AnimateTiers(false, {});
    return;
  }
  ShowSelectedTier(tier);
  AnimateTiers(false, Callback<>([this, tier] { OnTierSelected.Invoke(tier); }));
}

void QZBaseTestModeTierSelector::AnimateTiers(bool open, Callback<> completion) {
  // Stopped first, so that two fans never drive the same buttons in opposite directions.
  StopRoutine(buttonsAnimationRoutine);
  buttonsAnimationRoutine = StartRoutine(FanRoutine(open, std::move(completion)));
}

// The refs are copied into the routine and looked up after each wait, so a button destroyed
// meanwhile is skipped. Its step is still waited for.
engine::Routine QZBaseTestModeTierSelector::FanRoutine(bool open, Callback<> completion) {
  const float duration = open ? OpenDuration : CloseDuration;
  const float step = open ? OpenStep : CloseStep;
  std::vector<engine::Ref<QZBaseTestModeButton>> order;
  for (const QZBaseTestModeTierButtonConfig& config : tierButtonConfigs) order.push_back(config.button);
  if (!open) std::reverse(order.begin(), order.end());
  for (const auto& button : order) {
    co_await engine::Seconds(step);
    if (QZBaseTestModeButton* live = button.Get()) live->AnimateButton(open, duration);
  }
  // The last button has only just started moving; this lets it arrive before the completion runs.
  co_await engine::Seconds(duration);
  completion();
}

void QZBaseTestModeTierSelector::OnDestroy() {
  StopRoutine(buttonsAnimationRoutine);
  // The button tweens run apart from the fan routine, so stopping the routine alone would not end
  // them.
  for (QZBaseTestModeButton* button : Buttons()) Tween::QZTweenTransform::StopAll(button->GetTransform());
}

}  // namespace QZ::Base::TestMode::Services
