#pragma once

namespace engine {

class RectTransform;

// Runs the layout components of a subtree: sizes gathered from the leaves up, then rectangles
// set from the root down, horizontally then vertically.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
