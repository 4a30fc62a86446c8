#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// The signature of the plug-in's "AddTextureChange": writes a packed rectangle of 8-bit
// RGBA pixels (rows bottom up) at (x, y) into the GPU side of the texture with that handle.
// False, with an error, for an unknown handle, a rectangle outside the texture or too few bytes.
using AddTextureChangeFunction = bool (*)(NativeTextureHandle texture, std::span<const uint8_t> bytes, int x, int y,
                                          int width, int height);

// The native painting library "PaintingPlugin". Callers look its functions up by name, as
// they would in a loaded library, so that a missing plug-in can be told apart.
class PaintingPlugin {
 public:
  static constexpr std::string_view kLibraryName = "PaintingPlugin";
  static constexpr std::string_view kAddTextureChange = "AddTextureChange";

  // The exported function, or null when the plug-in is missing or has no such export.
  static AddTextureChangeFunction FindAddTextureChange();
  // Whether the library is present: the host setting "paintingPlugin" = "missing" leaves it out.
  static bool IsPresent();
  static void SetPresent(bool present);

 private:
  static bool AddTextureChange(NativeTextureHandle texture, std::span<const uint8_t> bytes, int x, int y, int width,
                               int height);
};

}  // namespace engine
