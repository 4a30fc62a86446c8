#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "toolkit/input/QZTouch.h"

namespace QZCommon {

// What a receiver is told: the touch, where its ray met the collider and which camera cast it.
struct QZRaycastHit {
  QZTouch touch;
  engine::Vector3 worldPosition;
  engine::Ref<engine::Camera> camera;
};

}  // namespace QZCommon
