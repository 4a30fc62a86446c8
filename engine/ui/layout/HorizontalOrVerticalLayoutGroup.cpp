/*
 * Measures and places children in a line, with one implementation serving both rows and columns.
 * CalculateLayoutInput combines the children's sizes into totals for an axis, and SetLayout reads
 * those totals back to divide the real size, so the first must have run for that axis. Both take
 * their per-child numbers from ChildSizes, which keeps measuring and placing consistent.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = LayoutUtility::MinSize(child, axis);
    preferred = LayoutUtility::PreferredSize(child, axis);
    flexible = LayoutUtility::FlexibleSize(child, axis);
  } else {
    // An uncontrolled child counts with its current size, so it can neither shrink nor grow.
    min = preferred = child.SizeDelta()[axis];
    flexible = 0.0f;
  }
  // Raises the weight to at least 1 but keeps a larger one, so a child with weight 3 still gets
  // three shares.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float pad = Padding(axis);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
  // Across the group's direction the largest child counts; along it they add up.
  const bool across = IsVertical() != (axis == 1);
  const auto children = Children();
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop added a gap after every child, one too many. Three children of 50 with spacing 10
    // and padding 20 give 200, corrected here to 190.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetInput(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const RectTransform* rect = Rect();
  if (!rect) return;
  const float size = rect->GetRect().Size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = IsVertical() != (axis == 1);
  auto children = Children();
  // Only placement is reversed; the totals do not depend on order.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (across) {
    const float inner = size - Padding(axis);
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      ChildSizes(*child, axis, min, preferred, flexible);
      // A flexible child fills the inner size, others stop at their preferred size. With inner 80,
      // min 20 and preferred 50, the result is 80 or 50. A minimum above the inner size wins and
      // the child overflows.
      const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      const float start = StartOffset(axis, required);
      if (control) SetChildAlongAxis(*child, axis, start, required);
      else SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
    }
    return;
  }
  float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float perFlexible = 0.0f;
  const float surplus = size - TotalPreferredSize(axis);
  if (surplus > 0.0f) {
    // Without flexible children the whole block is shifted by the alignment. StartOffset adds the
    // padding itself, so it is taken off here. Otherwise a surplus of 100 over weights 1 and 3
    // gives 25 per unit, hence 25 and 75.
    if (TotalFlexibleSize(axis) == 0.0f) position = StartOffset(axis, TotalPreferredSize(axis) - Padding(axis));
    else perFlexible = surplus / TotalFlexibleSize(axis);
  }
  float blend = 0.0f;
  // Equal totals would divide by zero. With totals 100 and 200 and a size of 150, blend is 0.5 and
  // each child sits halfway between its minimum and preferred size; below 100 it stays 0 and the
  // children overflow.
  if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
    blend = Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
  }
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    ChildSizes(*child, axis, min, preferred, flexible);
    const float childSize = Mathf::Lerp(min, preferred, blend) + flexible * perFlexible;
    // An uncontrolled child keeps its size and is aligned inside its slot: 60 in a slot of 100 at
    // alignment 0.5 moves in by 20.
    if (control) SetChildAlongAxis(*child, axis, position, childSize);
    else SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment);
    position += childSize + spacing;
  }
}

}  // namespace engine
