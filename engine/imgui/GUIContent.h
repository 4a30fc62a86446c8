#pragma once
#include <string>

namespace engine {

// What a GUI element shows.
struct GUIContent {
  std::string text;
  std::string tooltip;

  GUIContent() = default;
  GUIContent(std::string t) : text(std::move(t)) {}
  GUIContent(const char* t) : text(t ? t : "") {}
  GUIContent(std::string t, std::string tip) : text(std::move(t)), tooltip(std::move(tip)) {}
};

}  // namespace engine
