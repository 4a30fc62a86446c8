#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

class HintMachine;

// The scene's register of hinting machines: work on one machine makes every other machine's
// next hint come sooner, drawing the eye along the line.
class HintManager : public engine::Component {
  ENGINE_TYPE(HintManager, engine::Component)

 public:
  static HintManager* Instance();

  std::vector<engine::Ref<HintMachine>> hintMachines;

  void AddHintToList(HintMachine* hintMachine);
  void MachineInteracted(HintMachine* hintMachine) { ToggleHintSpeedUp(hintMachine); }
  // The worked machine's hints keep their normal wait; every other machine's next one is short.
  void ToggleHintSpeedUp(HintMachine* worked);

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
