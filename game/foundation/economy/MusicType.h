#pragma once
#include <cstdint>
#include <string_view>

namespace farm {

// The background music of a scene; the value's name is the name of its music sound.
enum class MusicType : int32_t { None = 0, Minigame = 1, Farm = 2, Map = 3 };

// "None", "Minigame", "Farm", "Map"; empty for any other value.
constexpr std::string_view MusicTypeName(MusicType type) {
  switch (type) {
    case MusicType::None: return "None";
    case MusicType::Minigame: return "Minigame";
    case MusicType::Farm: return "Farm";
    case MusicType::Map: return "Map";
  }
  return {};
}

}  // namespace farm
