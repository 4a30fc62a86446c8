/*
 * Supplies the shared arithmetic of layout groups: which children count, where content starts, and
 * how a distance from the top left becomes a RectTransform position. Axis 0 is horizontal and 1
 * vertical throughout, also as the index into the stored totals.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* t : GetTransform()->Children()) {
    auto* rect = dynamic_cast<RectTransform*>(t);
    // Tests the child's own active flag, so an inactive parent does not empty the list.
    if (!rect || !t->GetSceneObject()->ActiveSelf() || LayoutUtility::Ignores(*rect)) continue;
    children.push_back(rect);
  }
  return children;
}

float LayoutGroup::Padding(int axis) const {
  return static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int anchor = static_cast<int>(childAlignment);
  // Reads the anchor as a cell of a three-wide grid: value 5 is column 2, row 1, giving 1.0 across
  // and 0.5 down.
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  const float required = requiredWithoutPadding + Padding(axis);
  const RectTransform* rect = Rect();
  const float available = rect ? rect->GetRect().Size()[axis] : 0.0f;
  const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
  // With 300 available, 220 required, left padding 10 and alignment 0.5, the start is 50. Content
  // that is too large gives a negative remainder and spills over according to the alignment.
  return start + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  // With both anchors on one point, sizeDelta is the child's actual size, not an offset from its
  // parent's.
  child.SetAnchorMin({0.0f, 1.0f});
  child.SetAnchorMax({0.0f, 1.0f});
  Vector2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  Vector2 anchored = child.AnchoredPosition();
  const float pivot = child.Pivot()[axis];
  // Positions run downwards but y points up, hence the signs. Position 10, size 40 and pivot 0.5
  // give x = 30 or y = -30.
  anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetInput(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

}  // namespace engine
