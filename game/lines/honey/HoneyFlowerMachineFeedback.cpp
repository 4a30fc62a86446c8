/*
 * Turns the machine's progress and completion calls into growth, particles and a fresh flower. The
 * input's id is the index into all three lists, so entry n of each must belong to the same flower.
 */
#include "game/lines/honey/HoneyFlowerMachineFeedback.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HoneyFlowerMachineFeedback::PlayParticles(engine::Transform* root) {
  if (!root) return;
  for (auto* system : root->GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play();
}

void HoneyFlowerMachineFeedback::OnMachineProgress(int id, float, MachineStates) {
  if (id < 0 || id >= static_cast<int>(honeyFlowers.size())) return;
  if (HoneyFlower* flower = honeyFlowers[id].Get()) {
    engine::Transform* t = flower->GetTransform();
    // A punch still running would leave the flower at a stretched scale if restarted.
    if (!engine::Tweens::IsTweening(t)) engine::Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.15f, 1, 1.0f);
    flower->IncreaseFrame();
  }
  // Checked apart from the flowers, so a flower without an entry here still grows, only without
  // particles.
  if (id < static_cast<int>(flowerGrowingParticles.size())) PlayParticles(flowerGrowingParticles[id].Get());
}

void HoneyFlowerMachineFeedback::OnInputComplete(int id) {
  // Here the id must fit both lists before anything happens; an empty particle entry skips the
  // burst but still resets the flower.
  if (id < 0 || id >= static_cast<int>(honeyFlowers.size()) || id >= static_cast<int>(flowerFinishParticles.size())) return;
  PlayParticles(flowerFinishParticles[id].Get());
  if (HoneyFlower* flower = honeyFlowers[id].Get()) flower->Reset();
}

}  // namespace farm
