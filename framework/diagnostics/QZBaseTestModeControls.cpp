#include "framework/diagnostics/QZBaseTestModeControls.h"

#include "engine/core/SceneObject.h"

namespace QZ::Base::TestMode::Services {

void QZBaseTestModeControls::Initialize() {
  GetSceneObject()->SetActive(false);
  QZConsole::RegisterListener(this);
}

void QZBaseTestModeControls::EnableControls() { GetSceneObject()->SetActive(true); }

void QZBaseTestModeControls::DisableControls(bool /*immediately*/) { GetSceneObject()->SetActive(false); }

void QZBaseTestModeControls::DisplayTestMode(const QZBaseTestModeData& record) {
  displayedEnabled = record.IsTestModeEnabled();
  displayedTier = record.TestModeTierType();
}

bool QZBaseTestModeControls::IsShown() const { return GetSceneObject()->ActiveInHierarchy(); }

bool QZBaseTestModeControls::ClicksIgnored() { return QZConsole::IsVisibleAndMaximized(); }

void QZBaseTestModeControls::ClickTestModeToggle() {
  if (ClicksIgnored() || !IsShown()) return;
  OnClickTestModeToggle.Invoke();
}

void QZBaseTestModeControls::ClickCloseButton() {
  if (ClicksIgnored() || !IsShown()) return;
  OnClickTestModeCloseButton.Invoke();
}

void QZBaseTestModeControls::SelectTier(QZBaseTestModeTierType tier) {
  if (ClicksIgnored() || !IsShown() || tier == displayedTier) return;
  displayedTier = tier;
  OnTierSelected.Invoke(tier);
}

void QZBaseTestModeControls::HandleOnConsoleToggled(bool /*isVisible*/) {}

}  // namespace QZ::Base::TestMode::Services
