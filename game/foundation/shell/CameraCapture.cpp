/*
 * Copies the rendered screen into a texture on request, using one shared component on the main
 * camera. CaptureTexture finds or adds that component, and Capture sets a flag and enables it; the
 * next OnPostRender then starts ReadScreen. That routine reads the pixels, waits for the end of
 * the frame, hands the texture to FarmLoader and the listeners, and disables the component again.
 */
#include "game/foundation/shell/CameraCapture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/shell/FarmLoader.h"

namespace farm {

namespace {

struct CameraCaptureInstance : engine::WorldService {
  engine::Ref<CameraCapture> instance;
};

CameraCaptureInstance& Shared() { return engine::World::Current().Service<CameraCaptureInstance>(); }

}  // namespace

CameraCapture* CameraCapture::Instance() {
  CameraCaptureInstance& shared = Shared();
  if (CameraCapture* live = shared.instance.Get()) return live;
  engine::Camera* main = engine::Camera::Main();
  if (!main) return nullptr;
  CameraCapture* added = main->GetSceneObject()->AddComponent<CameraCapture>();
  if (added) shared.instance = added;
  return shared.instance.Get();
}

void CameraCapture::CaptureTexture() {
  CameraCapture* capture = Instance();
  if (!capture) {
    engine::Log::Warning("CameraCapture: no main camera to photograph the screen with");
    return;
  }
  capture->Capture();
}

void CameraCapture::Capture() {
  capture = true;
  isBusy = true;
  // Awake and ReadScreen leave the component disabled, so each request has to wake it.
  SetEnabled(true);
}

void CameraCapture::Awake() {
  CameraCaptureInstance& shared = Shared();
  if (CameraCapture* other = shared.instance.Get(); other && other != this) {
    engine::Log::Error("You can have just one camera capture on scene");
    engine::Object::Destroy(GetSceneObject());
    return;
  }
  shared.instance = this;
  SetEnabled(false);
}

void CameraCapture::OnPostRender() {
  if (!capture) return;
  StartRoutine(ReadScreen());
}

engine::Routine CameraCapture::ReadScreen() {
  if (!capture) co_return;
  // Cleared before the wait, so frames rendered in the meantime do not start a second read.
  capture = false;
  isBusy = false;
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  auto photograph = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24, false);
  photograph->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  photograph->Apply();
  co_await engine::EndOfFrame();
  // FarmLoader gets the texture before the event is raised, so listeners run with it already
  // handed over.
  FarmLoader::SetScreenTexture(photograph);
  OnTextureReady.Raise(photograph);
  SetEnabled(false);
}

void CameraCapture::OnDestroy() {
  CameraCaptureInstance& shared = Shared();
  // A duplicate destroyed from Awake does not hold the slot, so the first instance keeps it.
  if (shared.instance.Get() == this) shared.instance = nullptr;
}

}  // namespace farm
