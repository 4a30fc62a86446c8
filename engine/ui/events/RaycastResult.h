#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

class Canvas;
class Graphic;

// One graphic under a screen point, as the event system found it.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Graphic> graphic;
  // The canvas whose sorting placed the graphic.
  Ref<Canvas> canvas;
  // The camera the point went through; none for overlay canvases.
  Ref<Camera> camera;
  Vector3 worldPosition;
  Vector2 screenPosition;
  float distance = 0.0f;
  int sortingOrder = 0;
  // Drawing order within all canvases: later is on top.
  int depth = 0;

  bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
