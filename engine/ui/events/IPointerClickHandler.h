#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when a press went down and up on the object without moving past the drag threshold.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
