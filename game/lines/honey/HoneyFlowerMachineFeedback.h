#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/machines/MachineFeedback.h"
#include "game/lines/honey/HoneyFlower.h"

namespace farm {

// The flower bed's answer to its machine: a tapped flower grows with a little punch and its
// particles; a finished one bursts and comes back as a new seedling.
class HoneyFlowerMachineFeedback : public MachineFeedback {
  ENGINE_TYPE(HoneyFlowerMachineFeedback, MachineFeedback)

 public:
  static void Reflect(engine::Fields<HoneyFlowerMachineFeedback>& f) {
    f.Add("honeyFlowers", &HoneyFlowerMachineFeedback::honeyFlowers)
        .Add("flowerGrowingParticles", &HoneyFlowerMachineFeedback::flowerGrowingParticles)
        .Add("flowerFinishParticles", &HoneyFlowerMachineFeedback::flowerFinishParticles);
  }

  std::vector<engine::Ref<HoneyFlower>> honeyFlowers;
  std::vector<engine::Ref<engine::Transform>> flowerGrowingParticles;
  std::vector<engine::Ref<engine::Transform>> flowerFinishParticles;

  void OnMachineProgress(int id, float percentageDone, MachineStates machineState) override;
  void OnInputComplete(int id) override;

 private:
  static void PlayParticles(engine::Transform* root);
};

}  // namespace farm
