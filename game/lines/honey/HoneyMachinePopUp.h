#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/foundation/animation/PopableObject.h"
#include "game/foundation/animation/PoppingUpBase.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// Pops a honey machine's parts up together when it first shows, and tells the machine it is
// up once the last of them has finished.
class HoneyMachinePopUp : public engine::Component {
  ENGINE_TYPE(HoneyMachinePopUp, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyMachinePopUp>& f) {
    f.Add("goodsMachine", &HoneyMachinePopUp::goodsMachine)
        .Add("poppingUpObjects", &HoneyMachinePopUp::poppingUpObjects)
        .Add("OnPopUpdateFinishHandler", &HoneyMachinePopUp::OnPopUpdateFinishHandler)
        .Add("popableObject", &HoneyMachinePopUp::popableObject);
  }

  engine::Ref<GoodsMachine> goodsMachine;
  std::vector<engine::Ref<PoppingUpBase>> poppingUpObjects;
  engine::UIEvent<> OnPopUpdateFinishHandler;
  engine::Ref<PopableObject> popableObject;
  int poppingUpCounter = 0;
  bool popUpFinished = false;

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnMachineVisible();
  void OnPartDone();
};

}  // namespace farm
