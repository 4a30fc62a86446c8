#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer comes over the object or a child.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
