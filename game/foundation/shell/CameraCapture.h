#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"

namespace farm {

// Photographs the screen after its camera has rendered, on request, and hands the picture to the
// scene loader. Lives on the main camera's object of the moment; disabled while idle.
class CameraCapture : public engine::Component {
  ENGINE_TYPE(CameraCapture, engine::Component)

 public:
  using CaptureHandler = engine::Event<std::shared_ptr<engine::Texture2D>>;

  CaptureHandler OnTextureReady;

  // The capture of the current main camera, added to it when missing; null without a main camera.
  static CameraCapture* Instance();
  // A photograph for the loader; a scene without a main camera gets none (warned).
  static void CaptureTexture();
  void Capture();
  bool IsBusy() const { return isBusy; }

  void Awake() override;
  void OnPostRender() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine ReadScreen();

  bool capture = false;
  bool isBusy = false;
};

}  // namespace farm
