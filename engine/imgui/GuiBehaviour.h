#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component that draws with the immediate-mode GUI: OnGUI runs once per frame, in the GUI
// pass after the cameras render, while the component is active and enabled.
class GuiBehaviour : public Component {
  ENGINE_TYPE(GuiBehaviour, Component)

 public:
  virtual void OnGUI() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
