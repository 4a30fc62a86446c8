/*
 * Takes the plug-in switch from the host settings and answers queued screen captures from a frame
 * hook.
 */
#include "engine/render/RenderService.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

namespace engine {

RenderService::RenderService() {
  World* world = World::TryCurrent();
  if (!world) return;
  paintingPluginPresent = world->Setting("paintingPlugin") != "missing";
  world->AddFrameHook(FrameHook::ScreenCapture, [this] { ServeCaptures(); });
}

void RenderService::ServeCaptures() {
  if (captureRequests.empty()) return;
  // Handlers may request another capture; it lands in the emptied member list and waits for the
  // next serving, leaving this loop's list unchanged.
  auto requests = std::move(captureRequests);
  captureRequests.clear();
  for (auto& request : requests) {
    GuardedCall("Screen capture handler threw",
                [&] { request.done(ScreenCapture::CaptureScreenshotAsTexture(request.format)); });
  }
}

}  // namespace engine
