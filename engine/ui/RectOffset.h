#pragma once
#include "engine/core/Fields.h"
#include "engine/math/Rect.h"

namespace engine {

// Widths on each side of a rectangle: padding, margins, borders.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr RectOffset() = default;
  constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  static void Reflect(Fields<RectOffset>& fields) {
    fields.Add("left", &RectOffset::left)
        .Add("right", &RectOffset::right)
        .Add("top", &RectOffset::top)
        .Add("bottom", &RectOffset::bottom);
  }

  // For GUI rectangles, which grow downwards: top is the smaller y.
  constexpr Rect Add(const Rect& r) const {
    return {r.x - static_cast<float>(left), r.y - static_cast<float>(top), r.width + static_cast<float>(Horizontal()),
            r.height + static_cast<float>(Vertical())};
  }
  constexpr Rect Remove(const Rect& r) const {
    return {r.x + static_cast<float>(left), r.y + static_cast<float>(top), r.width - static_cast<float>(Horizontal()),
            r.height - static_cast<float>(Vertical())};
  }
};

}  // namespace engine
