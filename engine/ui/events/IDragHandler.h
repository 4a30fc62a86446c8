#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when each frame the dragging pointer moves.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
