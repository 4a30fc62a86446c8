#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when once per frame while the object is selected.
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(PointerEventData& eventData) = 0;
};

}  // namespace engine
