#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the dragging press ends.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
