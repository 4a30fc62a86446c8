#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the components that place their children: first the sizes are gathered from the
// leaves up, then the children are placed from the root down, horizontally before vertically
// (a text's height depends on its width). Runs with the canvases' update each frame.
class LayoutGroup : public Component {
  ENGINE_TYPE(LayoutGroup, Component)

 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  static void Reflect(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding).Add("childAlignment", &LayoutGroup::childAlignment);
  }

  bool IsBehaviour() const override { return false; }

  virtual void CalculateLayoutInput(int /*axis*/) {}
  virtual void SetLayout(int /*axis*/) {}

  float TotalMinSize(int axis) const { return totalMin_[axis]; }
  float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

 protected:
  RectTransform* Rect() const;
  // The active children that take part, in order.
  std::vector<RectTransform*> Children() const;
  float Padding(int axis) const;
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  // Anchors the child to the top left and places it `position` in along the axis.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  void SetInput(int axis, float min, float preferred, float flexible);

 private:
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
