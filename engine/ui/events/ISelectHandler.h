#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the object becomes the event system's selected object.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData& eventData) = 0;
};

}  // namespace engine
