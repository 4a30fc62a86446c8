#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer leaves the object and its children.
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
