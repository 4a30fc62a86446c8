/*
 * Offers a pixel-writing function as a plug-in export, found by pointer and given a native texture
 * handle. The presence flag lives in RenderService, so it belongs to the current world.
 */
#include "engine/render/PaintingPlugin.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderService.h"

namespace engine {

AddTextureChangeFunction PaintingPlugin::FindAddTextureChange() {
  // Presence matters only at lookup: a pointer already handed out still works after
  // SetPresent(false).
  return IsPresent() ? &PaintingPlugin::AddTextureChange : nullptr;
}

bool PaintingPlugin::IsPresent() { return World::Current().Service<RenderService>().paintingPluginPresent; }

void PaintingPlugin::SetPresent(bool present) { World::Current().Service<RenderService>().paintingPluginPresent = present; }

bool PaintingPlugin::AddTextureChange(NativeTextureHandle texture, std::span<const uint8_t> bytes, int x, int y,
                                      int width, int height) {
  Texture* target = Texture::FromNativeHandle(texture);
  if (!target) {
    Log::Error("AddTextureChange: no texture has the native handle " + std::to_string(texture));
    return false;
  }
  return target->WriteGpuRect(x, y, width, height, bytes);
}

}  // namespace engine
