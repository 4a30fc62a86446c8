#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the scroll wheel turns over the object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
