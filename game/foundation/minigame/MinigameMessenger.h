#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace farm {

class MachineGoodsStorage;

// The minigame scene's event hub.
class MinigameMessenger : public engine::Component {
  ENGINE_TYPE(MinigameMessenger, engine::Component)

 public:
  static MinigameMessenger* Instance();

  // A carrier or machine starts delivering goods into this storage.
  engine::Event<MachineGoodsStorage*> OnStartDeliveryRun;
  engine::Event<> OnMinigameComplete;

  void StartDeliveryRun(MachineGoodsStorage* targetStorage) { OnStartDeliveryRun.Raise(targetStorage); }
  void MinigameComplete() { OnMinigameComplete.Raise(); }

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
