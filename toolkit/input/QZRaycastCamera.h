#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace QZCommon {

// Makes its object's camera one of the raycaster's: touches are cast through it while it lives.
class QZRaycastCamera : public engine::Component {
  ENGINE_TYPE(QZRaycastCamera, engine::Component)

 public:
  float rayDistance = 1000.0f;
  int mask = -1;  // layers the ray may hit
  // Touches over the UI pass through this camera unseen.
  bool blockedByUI = true;
  bool debugRay = true;

  static void Reflect(engine::Fields<QZRaycastCamera>& fields) {
    fields.Add("rayDistance", &QZRaycastCamera::rayDistance)
        .Add("mask", &QZRaycastCamera::mask)
        .Add("blockedByUI", &QZRaycastCamera::blockedByUI)
        .Add("debugRay", &QZRaycastCamera::debugRay);
  }

  engine::Camera* GetCamera() const { return GetComponent<engine::Camera>(); }

  void Start() override;
  void OnDestroy() override;
};

}  // namespace QZCommon
