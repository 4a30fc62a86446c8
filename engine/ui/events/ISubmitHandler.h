#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the submit key is pressed while the object is selected.
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(PointerEventData& eventData) = 0;
};

}  // namespace engine
