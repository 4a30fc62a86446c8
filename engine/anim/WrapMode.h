#pragma once
#include "engine/anim/EnumField.h"

namespace engine {

// How a clip's time maps onto the clip once it runs past either end.
// Default defers to the owner (the legacy animation's wrap mode, else Once).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

inline constexpr std::pair<const char*, WrapMode> kWrapModeNames[] = {
    {"Default", WrapMode::Default}, {"Once", WrapMode::Once},
    {"Clamp", WrapMode::Once},      {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever},
};

inline bool IsRepeating(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

template <>
struct FieldCodec<WrapMode> : PlainCopy<WrapMode> {
  static void Read(const Json& j, WrapMode& v, ReadContext& c) { ReadEnumField(j, v, c, kWrapModeNames); }
  static void Write(Json& out, const WrapMode& v) { WriteEnumField(out, v, kWrapModeNames); }
};

}  // namespace engine
