#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the cancel key is pressed while the object is selected.
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(PointerEventData& eventData) = 0;
};

}  // namespace engine
