/*
 * Resizes the object's own rectangle along one axis to the minimum or preferred size that
 * LayoutUtility reports for it.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = dynamic_cast<RectTransform*>(GetTransform());
  // An unconstrained axis keeps its present size, as does an object without a RectTransform.
  if (fit == FitMode::Unconstrained || !rect) return;
  const float size = fit == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis) : LayoutUtility::PreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
