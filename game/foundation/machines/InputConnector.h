#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/BaseInput.h"

namespace farm {

// Gathers the inputs of one machine (or storage); an input's controller id is its index here.
class InputConnector : public engine::Component {
  ENGINE_TYPE(InputConnector, engine::Component)

 public:
  static void Reflect(engine::Fields<InputConnector>& f) { f.Add("inputSystems", &InputConnector::inputSystems); }

  // controller id, progress, the reporting input's type
  engine::Event<int, float, const engine::TypeInfo*> OnInputProgressing;
  engine::Event<int> OnInputFullyPerformed;
  std::vector<engine::Ref<BaseInput>> inputSystems;

  void Start() override { InitializeInputs(); }

  void InitializeInputs();
  void ToggleAllInputs(bool active);
  void ToggleSpecificInput(int controllerId, bool active);
  BaseInput* GetInputController(int controllerId) const;
  void ResetAllInputSystems();
  void InputProgressing(int controllerId, float progress, const engine::TypeInfo* kind);
  void InputComplete(int controllerId);
};

}  // namespace farm
