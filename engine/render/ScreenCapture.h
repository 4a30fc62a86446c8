#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Photographs of the screen. Nothing is drawn, so a capture holds the colour the
// cameras clear the screen to.
class ScreenCapture {
 public:
  // A new screen-sized texture of what the screen shows now.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(TextureFormat format = TextureFormat::RGBA32);
  // Hands `done` the screen once the cameras have rendered: in this frame when asked before
  // that point, else in the next. The serving hook is added with the world's rendering state,
  // so touch that (any call here does) before frames run rather than first from a render hook.
  static void RequestCapture(std::function<void(std::shared_ptr<Texture2D>)> done,
                             TextureFormat format = TextureFormat::RGBA32);

  static Color ClearColor();
  static void SetClearColor(Color color);
};

}  // namespace engine
