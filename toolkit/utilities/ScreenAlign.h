#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace QZCommon {

// An editing aid: keeps the object at a fixed fraction of the screen width in front of a camera
// while the scene is edited. In play it switches itself off.
class ScreenAlign : public engine::Component {
  ENGINE_TYPE(ScreenAlign, engine::Component)

 public:
  enum class Mode { RelativeToScreenSizeBased = 0, DistanceToEdgeBased = 1 };

  static void Reflect(engine::Fields<ScreenAlign>& f) {
    f.Add("cameraToAlignTo", &ScreenAlign::cameraToAlignTo)
        .Add("mode", &ScreenAlign::mode)
        .Add("oldScreenWidth", &ScreenAlign::oldScreenWidth)
        .Add("oldScreenHeight", &ScreenAlign::oldScreenHeight)
        .Add("distanceFromLeftEdge", &ScreenAlign::distanceFromLeftEdge);
  }

  engine::Ref<engine::Camera> cameraToAlignTo;
  Mode mode = Mode::DistanceToEdgeBased;
  float oldScreenWidth = 1024.0f;
  float oldScreenHeight = 768.0f;
  float distanceFromLeftEdge = 0.5f;

  void Start() override;
  void Update() override { Align(); }
  // One editing step: moves the object along the camera's right axis to its fraction of the width.
  void Align();
};

}  // namespace QZCommon
