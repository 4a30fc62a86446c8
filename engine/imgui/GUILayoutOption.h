#pragma once

namespace engine {

// One sizing request of a layout element (made with GUILayout::Width and friends).
struct GUILayoutOption {
  enum class Type { FixedWidth, FixedHeight, MinWidth, MaxWidth, MinHeight, MaxHeight, StretchWidth, StretchHeight };
  Type type = Type::FixedWidth;
  float value = 0.0f;
};

}  // namespace engine
