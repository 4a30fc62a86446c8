#include "framework/diagnostics/QZBaseTestModeControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/tween/QZTweenTransform.h"

namespace QZ::Base::TestMode::Services {

using Tween::QZTweenTransform;
using Tween::QZTweenEaseType;

void QZBaseTestModeControls::Initialize() {
  controlsTransform = GetComponent<engine::RectTransform>();
  if (QZBaseTestModeButton* toggle = modeToggle.Get()) {
    toggle->onClick.AddListener(this, [this] { ClickTestModeToggle(); });
    toggle->ToggleButtonInstantly(false);
    toggle->Initialize();
  }
  if (QZBaseTestModeButton* close = closeButton.Get()) {
    close->onClick.AddListener(this, [this] { ClickCloseButton(); });
    close->ToggleButtonInstantly(false);
    close->Initialize();
  }
  if (QZBaseTestModeTierSelector* selector = tierSelector.Get()) {
    selector->OnTierSelected += Callback<QZBaseTestModeTierType>(this, &QZBaseTestModeControls::SelectTier);
    selector->Initialize();
  }
  GetSceneObject()->SetActive(false);
  allButtons.clear();
  if (QZBaseTestModeTierSelector* selector = tierSelector.Get()) allButtons = selector->Buttons();
  if (QZBaseTestModeButton* toggle = modeToggle.Get()) allButtons.push_back(toggle);
  if (QZBaseTestModeButton* close = closeButton.Get()) allButtons.push_back(close);
  for (QZBaseTestModeButton* button : allButtons) {
    Listen(button->OnButtonBeginDrag, [this](const engine::PointerEventData& data) { BeginDrag(data.position); });
    Listen(button->OnButtonDrag, [this](const engine::PointerEventData& data) { Drag(data.position); });
    Listen(button->OnButtonEndDrag, [this](const engine::PointerEventData&) { EndDrag(); });
  }
  QZConsole::RegisterListener(this);
}

void QZBaseTestModeControls::EnableControls() {
  GetSceneObject()->SetActive(true);
  StopRoutine(animation);
  animation = StartRoutine(AnimateIn());
}

void QZBaseTestModeControls::DisableControls(bool immediately) {
  if (immediately || !GetSceneObject()->ActiveInHierarchy()) {
    GetSceneObject()->SetActive(false);
    return;
  }
  StopRoutine(animation);
  animation = StartRoutine(AnimateOut());
}

engine::Routine QZBaseTestModeControls::AnimateIn() {
  const float d = InDuration;
  if (QZBaseTestModeButton* toggle = modeToggle.Get()) toggle->AnimateButton(true, d);
  co_await engine::Seconds(d / 2);
  if (QZBaseTestModeTierSelector* selector = tierSelector.Get()) selector->AnimateSelector(true, d);
  co_await engine::Seconds(d / 2);
  if (QZBaseTestModeButton* close = closeButton.Get()) close->AnimateButton(true, d);
  co_await engine::Seconds(d);
}

engine::Routine QZBaseTestModeControls::AnimateOut() {
  const float d = OutDuration;
  if (QZBaseTestModeButton* toggle = modeToggle.Get()) toggle->AnimateButton(false, d);
  if (QZBaseTestModeTierSelector* selector = tierSelector.Get()) selector->AnimateSelector(false, d);
  if (QZBaseTestModeButton* close = closeButton.Get()) close->AnimateButton(false, d);
  co_await engine::Seconds(d);
  GetSceneObject()->SetActive(false);
}

void QZBaseTestModeControls::DisplayTestMode(const QZBaseTestModeData& record) {
  displayedEnabled = record.IsTestModeEnabled();
  displayedTier = record.TestModeTierType();
  if (QZBaseTestModeButton* toggle = modeToggle.Get())
    toggle->ApplyConfig(displayedEnabled ? modeToggleSettings.EnabledButtonConfig() : modeToggleSettings.DisabledButtonConfig());
  if (QZBaseTestModeTierSelector* selector = tierSelector.Get()) selector->ShowSelectedTier(displayedTier);
}

bool QZBaseTestModeControls::IsShown() const { return GetSceneObject()->ActiveInHierarchy(); }

bool QZBaseTestModeControls::ClicksIgnored(const QZBaseTestModeButton* button) {
  return QZConsole::IsVisibleAndMaximized() || (button && button->IsDragged());
}

void QZBaseTestModeControls::ClickTestModeToggle() {
  if (ClicksIgnored(modeToggle.Get()) || !IsShown()) return;
  OnClickTestModeToggle.Invoke();
}

void QZBaseTestModeControls::ClickCloseButton() {
  if (ClicksIgnored(closeButton.Get()) || !IsShown()) return;
  OnClickTestModeCloseButton.Invoke();
}

void QZBaseTestModeControls::SelectTier(QZBaseTestModeTierType tier) {
  if (ClicksIgnored(nullptr) || !IsShown() || tier == displayedTier) return;
  displayedTier = tier;
  OnTierSelected.Invoke(tier);
}

QZBaseTestModeControls::PanelBounds QZBaseTestModeControls::Panel() const {
  const engine::RectTransform* panel = controlsTransform.Get();
  if (!panel) return {};
  const engine::Rect rect = panel->GetRect();
  return {rect.x, rect.x + rect.width, rect.height};
}

QZBaseTestModeControls::ContentBounds QZBaseTestModeControls::Content() const {
  const engine::RectTransform* content = contentTransform.Get();
  if (!content) return {};
  const engine::Rect rect = content->GetRect();
  return {rect.width, rect.height, rect.x + rect.width};
}

engine::Vector2 QZBaseTestModeControls::PanelPoint(engine::Vector2 screenPoint) const {
  engine::Vector2 local = screenPoint;
  if (const engine::RectTransform* panel = controlsTransform.Get()) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, screenPoint, nullptr, local);
    // From the pivot to the top centre, where the content is anchored.
    local.y -= panel->GetRect().y + panel->GetRect().height;
  }
  return local;
}

QZBaseTestModeControls::RestingPlace QZBaseTestModeControls::ChooseRestingPlace(engine::Vector2 p, bool rotated,
                                                                               PanelBounds c, ContentBounds k) {
  const float sideGap = c.xMax - std::fabs(p.x) - (rotated ? k.height / 2 : k.xMax);
  const float topGap = rotated ? std::fabs(p.y) - k.xMax : std::fabs(p.y);
  const float halfW = k.width / 2;
  if (sideGap < topGap) {
    const bool right = p.x > 0;
    return {{right ? c.xMax : c.xMin, std::clamp(p.y, halfW - c.height, -halfW)}, right ? -90.0f : 90.0f};
  }
  return {{std::clamp(p.x, c.xMin + halfW, c.xMax - halfW), 0.0f}, 0.0f};
}

bool QZBaseTestModeControls::IsCoveredByConsole(const RestingPlace& place, PanelBounds c, ContentBounds k) {
  if (place.turn == 0.0f) return true;
  return std::fabs(place.position.y) < c.height / ConsoleHeightFactor + k.xMax;
}

QZBaseTestModeControls::RestingPlace QZBaseTestModeControls::BelowConsole(engine::Vector2 p, PanelBounds c,
                                                                         ContentBounds k) {
  const float halfW = k.width / 2;
  const bool right = p.x > 0;
  // Never above the band's lower edge, even on a panel too short to hold the content below it.
  const float low = halfW - c.height;
  const float high = std::max(low, -c.height / ConsoleHeightFactor - halfW);
  return {{right ? c.xMax : c.xMin, std::clamp(p.y, low, high)}, right ? -90.0f : 90.0f};
}

float QZBaseTestModeControls::MoveDuration(float distance) {
  return std::max(distance / MoveSpeed, MinimumMoveDuration);
}

void QZBaseTestModeControls::BeginDrag(engine::Vector2 screenPoint) {
  engine::RectTransform* content = contentTransform.Get();
  if (!content) return;
  QZTweenTransform::StopAll(content);
  for (QZBaseTestModeButton* button : allButtons) button->ToggleAlpha(true);
  // The grab point stays under the finger for the whole drag.
  dragPositionOffset = PanelPoint(screenPoint) - content->AnchoredPosition();
}

void QZBaseTestModeControls::Drag(engine::Vector2 screenPoint) {
  engine::RectTransform* content = contentTransform.Get();
  if (!content) return;
  dragPosition = PanelPoint(screenPoint) - dragPositionOffset;
  content->SetAnchoredPosition(dragPosition);
}

void QZBaseTestModeControls::EndDrag() {
  for (QZBaseTestModeButton* button : allButtons) button->ToggleAlpha(false);
  engine::RectTransform* content = contentTransform.Get();
  if (!content) return;
  const bool rotated = std::fabs(content->LocalEulerAngles().z) > 1e-3f &&
                       std::fabs(content->LocalEulerAngles().z - 360.0f) > 1e-3f;
  lastResting = ChooseRestingPlace(content->AnchoredPosition(), rotated, Panel(), Content());
  hasConsoleMovedContent = false;
  if (QZConsole::IsVisible() && IsCoveredByConsole(lastResting, Panel(), Content())) {
    MoveBelowConsole();
    return;
  }
  MoveTo(lastResting);
}

void QZBaseTestModeControls::HandleOnConsoleToggled(bool isVisible) {
  if (isVisible) {
    if (!IsCoveredByConsole(lastResting, Panel(), Content())) return;
    hasConsoleMovedContent = true;
    MoveBelowConsole();
    return;
  }
  if (hasConsoleMovedContent) MoveTo(lastResting);
}

void QZBaseTestModeControls::MoveBelowConsole() {
  engine::RectTransform* content = contentTransform.Get();
  if (!content) return;
  MoveTo(BelowConsole(content->AnchoredPosition(), Panel(), Content()));
}

void QZBaseTestModeControls::MoveTo(const RestingPlace& place) {
  engine::RectTransform* content = contentTransform.Get();
  if (!content) return;
  QZTweenTransform::StopAll(content);
  content->SetLocalEulerAngles({0.0f, 0.0f, place.turn});
  const float distance = (place.position - content->AnchoredPosition()).Magnitude();
  QZTweenTransform::QZMoveLocal(content, place.position, MoveDuration(distance), QZTweenEaseType::ElasticOut);
}

}  // namespace QZ::Base::TestMode::Services
