#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when a drag ends over the object.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
