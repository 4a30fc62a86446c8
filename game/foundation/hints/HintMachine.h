#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/MachineStates.h"

namespace farm {

class GoodsMachine;
class HintBaseObject;

// The hints of one machine: they go quiet and wait again whenever the machine makes progress.
class HintMachine : public engine::Component {
  ENGINE_TYPE(HintMachine, engine::Component)

 public:
  engine::Ref<GoodsMachine> goodsMachine;
  std::vector<engine::Ref<HintBaseObject>> hints;

  GoodsMachine* GetGoodsMachine() const { return goodsMachine.Get(); }
  void AddHintToList(HintBaseObject* hint);
  void ToggleSpeedUpHints(bool speedUp);

  void Awake() override;
  void Start() override;

 private:
  void OnMachineProgress(int controllerId, float progress, MachineStates state);
};

}  // namespace farm
