#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/World.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture;

// Per-run rendering state: the active render texture, what the screen shows, the
// painting plug-in switch and pending screen captures.
class RenderService : public WorldService {
 public:
  // Reads the host setting "paintingPlugin" ("missing" leaves the plug-in out) and adds the
  // render-phase hook that serves screen captures after the cameras.
  RenderService();

  std::weak_ptr<RenderTexture> activeTexture;
  // Nothing is drawn, so the screen after the cameras render is their clear colour.
  Color screenColor = Color::Black();
  bool paintingPluginPresent = true;

  struct CaptureRequest {
    std::function<void(std::shared_ptr<Texture2D>)> done;
    TextureFormat format = TextureFormat::RGBA32;
  };
  std::vector<CaptureRequest> captureRequests;

 private:
  void ServeCaptures();
};

}  // namespace engine
