#include "engine/render/RenderService.h"

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

namespace engine {

RenderService::RenderService() {
  World* world = World::TryCurrent();
  if (!world) return;
  paintingPluginPresent = world->Setting("paintingPlugin") != "missing";
  world->AddFrameHook(FramePhase::Render, ScreenCapture::kRenderHookOrder, [this] { ServeCaptures(); });
}

void RenderService::ServeCaptures() {
  if (captureRequests.empty()) return;
  auto requests = std::move(captureRequests);
  captureRequests.clear();
  for (auto& request : requests) {
    try {
      request.done(ScreenCapture::CaptureScreenshotAsTexture(request.format));
    } catch (const std::exception& e) {
      Log::Exception(std::string("Screen capture handler threw: ") + e.what());
    }
  }
}

}  // namespace engine
