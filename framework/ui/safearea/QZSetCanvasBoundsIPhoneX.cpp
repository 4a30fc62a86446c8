/*
 * Turns the screen size into an area in pixels and writes it to the panels as anchor fractions.
 * Each size change runs UpdateSafeArea, then ApplySafeArea if the area differs from the last one.
 */
#include "framework/ui/safearea/QZSetCanvasBoundsIPhoneX.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "framework/ui/safearea/QZSafeAreaScaler.h"

namespace QZ::Base::UI {

void QZSetCanvasBoundsIPhoneX::Awake() {
  engine::Log::Error("This class is obsolote. Please, use " + QZSafeAreaScaler::StaticType().Name() + " instead.");
}

void QZSetCanvasBoundsIPhoneX::OnRectTransformDimensionsChange() {
  UpdateSafeArea();
  // Must be compared before lastSafeArea is overwritten, or no change would ever show.
  if (currentsafeArea != lastSafeArea) ApplySafeArea();
  lastSafeArea = currentsafeArea;
}

void QZSetCanvasBoundsIPhoneX::UpdateSafeArea() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  float x = 0.0f;
  float y = 0.0f;
  // Only the origin shifts; the size stays that of the full screen.
  if (engine::Screen::Width() == iPhoneXShortEdge) y = -88.0f;
  else if (engine::Screen::Height() == iPhoneXShortEdge) x = 88.0f;
  currentsafeArea = {x, y, width, height};
}

void QZSetCanvasBoundsIPhoneX::ApplySafeArea() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  const engine::Rect& area = currentsafeArea;
  for (const engine::Ref<engine::RectTransform>& entry : panelList) {
    engine::RectTransform* panel = entry.Get();
    if (!panel) continue;
    // On 1125 x 2436, y is -88, so the vertical anchors run from -88/2436 = -0.036 to 2348/2436 =
    // 0.964.
    panel->SetAnchorMin({area.x / width, area.y / height});
    panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
  }
}

}  // namespace QZ::Base::UI
