#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

class InputConnector;

// What the child works on a machine: turns touches, drags, turns or hits into progress and
// completions, reported to the machine's connector under this input's controller id.
class BaseInput : public engine::Component {
  ENGINE_TYPE(BaseInput, engine::Component)

 public:
  static void Reflect(engine::Fields<BaseInput>& f) { f.Add("isActive", &BaseInput::isActive); }

  engine::Ref<InputConnector> connector;
  bool isActive = true;
  int controllerId = 0;

  void Initialize(int newControllerId, InputConnector* newConnector);
  void ToggleInput(bool active) { isActive = active; }
  // The machine clears every input's count when it becomes filled.
  virtual void Reset() {}

 protected:
  BaseInput() = default;

  void InputProgressing(float progress, const engine::TypeInfo& kind);
  void InputProgressing(float progress, int overriddenControllerId, const engine::TypeInfo& kind);
  void InputComplete();
};

}  // namespace farm
