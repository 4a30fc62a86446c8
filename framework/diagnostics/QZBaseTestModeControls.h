#pragma once
#include "engine/core/Component.h"
#include "framework/core/Action.h"
#include "framework/core/IQZBaseInitializable.h"
#include "framework/diagnostics/QZBaseTestModeData.h"
#include "framework/diagnostics/QZConsole.h"

namespace QZ::Base::TestMode::Services {

// The test-mode panel on the root of the "QZBaseTestModeControls" template: shows what test mode
// holds and reports the tester's three choices (toggle, close, another tier). It stores nothing
// itself. Its buttons call ClickTestModeToggle, ClickCloseButton and SelectTier; a click is ignored
// while the development console is visible and maximised, as the console then covers the panel.
class QZBaseTestModeControls : public engine::Component, public IQZBaseInitializable, public QZConsole::IQZConsoleListener {
  ENGINE_TYPE(QZBaseTestModeControls, engine::Component)

 public:
  // Starts hidden and follows the console.
  void Initialize() override;
  void EnableControls();
  void DisableControls(bool immediately);
  void DisplayTestMode(const QZBaseTestModeData& record);

  void ClickTestModeToggle();
  void ClickCloseButton();
  // Reports a tier other than the one shown; choosing the shown one reports nothing.
  void SelectTier(QZBaseTestModeTierType tier);

  void HandleOnConsoleToggled(bool isVisible) override;

  bool IsShown() const;
  bool DisplaysTestModeOn() const { return displayedEnabled; }
  QZBaseTestModeTierType DisplayedTier() const { return displayedTier; }

  Action<> OnClickTestModeToggle;
  Action<> OnClickTestModeCloseButton;
  Action<QZBaseTestModeTierType> OnTierSelected;

 private:
  static bool ClicksIgnored();

  bool displayedEnabled = false;
  QZBaseTestModeTierType displayedTier = QZBaseTestModeTierType::Production;
};

}  // namespace QZ::Base::TestMode::Services
