#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace QZ::Base::UI {

// The current safe-area component of the framework's canvases. It keeps the scene's list of panels, but
// its size-change handler leaves them as they are; ForceUpdate runs that handler at once.
class QZSafeAreaScaler : public engine::Component {
  ENGINE_TYPE(QZSafeAreaScaler, engine::Component)

 public:
  std::vector<engine::Ref<engine::RectTransform>> panelList;

  static void Reflect(engine::Fields<QZSafeAreaScaler>& fields) {
    fields.Add("panelList", &QZSafeAreaScaler::panelList).Method("ForceUpdate", &QZSafeAreaScaler::ForceUpdate);
  }

  bool IsBehaviour() const override { return false; }

  // Runs the size-change handler now.
  void ForceUpdate() { OnRectTransformDimensionsChange(); }

  void OnRectTransformDimensionsChange() override {}
};

}  // namespace QZ::Base::UI
