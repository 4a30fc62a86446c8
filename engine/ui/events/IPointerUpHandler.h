#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the press that went down on the object ends, wherever it ends.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
