#pragma once

namespace engine {

class RectTransform;

// The sizes a rectangle asks of a layout, per axis (0 horizontal, 1 vertical): from a layout
// element if it sets them, else from its layout group, text or image; 0 otherwise.
class LayoutUtility {
 public:
  static float MinSize(const RectTransform& rect, int axis);
  static float PreferredSize(const RectTransform& rect, int axis);
  static float FlexibleSize(const RectTransform& rect, int axis);
  // Whether a layout group above should leave the rectangle alone.
  static bool Ignores(const RectTransform& rect);
};

}  // namespace engine
