#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/animation/PoppingUpBase.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// Pops a machine's parts up when it becomes visible and tells it once every started part is up.
class MachinePoppingUp : public engine::Component {
  ENGINE_TYPE(MachinePoppingUp, engine::Component)

 public:
  static void Reflect(engine::Fields<MachinePoppingUp>& f) {
    f.Add("goodsMachine", &MachinePoppingUp::goodsMachine).Add("poppingUpObjects", &MachinePoppingUp::poppingUpObjects);
  }

  engine::Ref<GoodsMachine> goodsMachine;
  std::vector<engine::Ref<PoppingUpBase>> poppingUpObjects;
  int poppingUpCounter = 0;

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnMachineVisible();
  void OnPartDone(PoppingUpBase* part);
  engine::EventToken visibleToken;
};

}  // namespace farm
