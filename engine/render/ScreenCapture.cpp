/*
 * Copies the screen into a new texture at once, or queues a request that RenderService answers
 * from its frame hook.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
RenderService& S() { return World::Current().Service<RenderService>(); }
}  // namespace

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(TextureFormat format) {
  const int width = Screen::Width();
  const int height = Screen::Height();
  auto texture = std::make_shared<Texture2D>(width, height, format);
  texture->SetName("Screenshot");
  // ReadPixels reads the active render texture, so it is unset for the copy and put back
  // afterwards. This strong reference keeps it alive meanwhile.
  auto active = RenderTexture::Active();
  RenderTexture::SetActive(nullptr);
  texture->ReadPixels(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  RenderTexture::SetActive(active);
  texture->Apply();
  return texture;
}

void ScreenCapture::RequestCapture(std::function<void(std::shared_ptr<Texture2D>)> done, TextureFormat format) {
  // An empty callback is dropped here, so the serving loop can call each one unchecked.
  if (done) S().captureRequests.push_back({std::move(done), format});
}

Color ScreenCapture::ClearColor() { return S().screenColor; }
void ScreenCapture::SetClearColor(Color color) { S().screenColor = color; }

}  // namespace engine
