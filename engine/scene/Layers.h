#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; the others are named by the game's configuration.
class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kDefaultRaycastMask = ~(1 << kIgnoreRaycast);

  static int NameToLayer(std::string_view name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetName(int layer, std::string name);
};

}  // namespace engine
