#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when a press starts over a drag handler (before any dragging).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
