/*
 * Declares the tier picker and the pairing of tiers with buttons that feeds it. The owner
 * initializes it, gives it the current tier through ShowSelectedTier, brings the selected button
 * in or out with AnimateSelector and listens to OnTierSelected for the user's choice.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/Action.h"
#include "framework/core/IQZBaseInitializable.h"
#include "framework/diagnostics/QZBaseTestModeButton.h"
#include "framework/diagnostics/QZBaseTestModeTierType.h"

namespace QZ::Base::TestMode::Services {

// One tier and the button that chooses it.
struct QZBaseTestModeTierButtonConfig {
  QZBaseTestModeTierType tierType = QZBaseTestModeTierType::Production;
  engine::Ref<QZBaseTestModeButton> button;

  static void Reflect(engine::Fields<QZBaseTestModeTierButtonConfig>& f) {
    f.Add("tierType", &QZBaseTestModeTierButtonConfig::tierType).Add("button", &QZBaseTestModeTierButtonConfig::button);
  }
};

// Shows the chosen tier and fans out one button per tier to choose another.
class QZBaseTestModeTierSelector : public engine::Component, public IQZBaseInitializable {
  ENGINE_TYPE(QZBaseTestModeTierSelector, engine::Component)

 public:
  // All in seconds: a duration is one button's move, a step the wait before each button starts.
  // With three tier buttons, opening takes 3 x 0.2 + 0.35 = 0.95 and closing 3 x 0.15 + 0.15 =
  // 0.6.
  static constexpr float OpenDuration = 0.35f;
  static constexpr float OpenStep = 0.2f;
  static constexpr float CloseDuration = 0.15f;
  static constexpr float CloseStep = 0.15f;

  static void Reflect(engine::Fields<QZBaseTestModeTierSelector>& f) {
    f.Add("tierButtonConfigs", &QZBaseTestModeTierSelector::tierButtonConfigs)
        .Add("tierSelectedButton", &QZBaseTestModeTierSelector::tierSelectedButton);
  }
  bool IsBehaviour() const override { return false; }

  // List order is the opening order; closing runs it backwards.
  std::vector<QZBaseTestModeTierButtonConfig> tierButtonConfigs;
  engine::Ref<QZBaseTestModeButton> tierSelectedButton;

  // Raised after the fan has closed, and only when a click chose a tier other than the current
  // one.
  Action<QZBaseTestModeTierType> OnTierSelected;

  void Initialize() override;
  // The selected-tier button, then the tier buttons in list order.
  std::vector<QZBaseTestModeButton*> Buttons() const;
  void ShowSelectedTier(QZBaseTestModeTierType tier);
  // Moves only the selected-tier button; the tier buttons follow areTiersVisible.
  void AnimateSelector(bool in, float duration);
  bool AreTiersVisible() const { return areTiersVisible; }
  // Already the new tier while the closing fan still runs, before OnTierSelected is raised.
  QZBaseTestModeTierType SelectedTierType() const { return selectedTierType; }

  // What the buttons' clicks call.
  void HandleSelectedTierClick();
  void HandleTierClick(QZBaseTestModeTierType tier);

  void OnDestroy() override;

 private:
  void AnimateTiers(bool open, Callback<> completion);
  // The completion runs after the last button's move has had its full duration.
  engine::Routine FanRoutine(bool open, Callback<> completion);
  static bool ClickIgnored(const QZBaseTestModeButton* button);

  engine::RoutineHandle buttonsAnimationRoutine;
  bool areTiersVisible = false;
  QZBaseTestModeTierType selectedTierType = QZBaseTestModeTierType::Production;
};

}  // namespace QZ::Base::TestMode::Services
