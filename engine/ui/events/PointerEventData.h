#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

// What the event system knows about one pointer (a finger or the mouse) and hands to every
// handler it calls for it.
class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // The finger id, or -1 for the mouse.
  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;

  // The object the pointer is over (kept while a touch is down).
  Ref<SceneObject> pointerEnter;
  // The object that took the press (its down handler, else its click handler).
  Ref<SceneObject> pointerPress;
  // The object actually under the press.
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> lastPress;
  // The drag handler the press may drag.
  Ref<SceneObject> pointerDrag;
  // The objects that received an enter and no exit yet, innermost first.
  std::vector<Ref<SceneObject>> hovered;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0.0f;
  bool useDragThreshold = true;
  bool dragging = false;

  // Marks the event as used; later handlers may look.
  void Use() { used_ = true; }
  bool Used() const { return used_; }
  void Reset() { used_ = false; }

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
  Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }

 private:
  bool used_ = false;
};

}  // namespace engine
