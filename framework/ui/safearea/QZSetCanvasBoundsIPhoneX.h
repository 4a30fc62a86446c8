#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Base::UI {

// The older safe-area fit, kept for scenes that still use it: on screens whose short edge is 1125 pixels
// it moves the listed panels 88 pixels off the notch (down in portrait, right in landscape) by their
// anchors; on other screens the panels fill the canvas.
class QZSetCanvasBoundsIPhoneX : public engine::Component {
  ENGINE_TYPE(QZSetCanvasBoundsIPhoneX, engine::Component)

 public:
  static constexpr int iPhoneXShortEdge = 1125;

  std::vector<engine::Ref<engine::RectTransform>> panelList;
  // In screen pixels.
  engine::Rect currentsafeArea;
  engine::Rect lastSafeArea;

  static void Reflect(engine::Fields<QZSetCanvasBoundsIPhoneX>& fields) {
    fields.Add("panelList", &QZSetCanvasBoundsIPhoneX::panelList);
  }

  bool IsBehaviour() const override { return false; }
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void UpdateSafeArea();
  void ApplySafeArea();
};

}  // namespace QZ::Base::UI
