#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the object stops being the selected object.
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace engine
