/*
 * Animates a fruit through shake, fall, landing and regrowth, each stage started by the end of the
 * one before, except regrowth, which the controller's timer starts. Landed hands the ground
 * position to the controller, which makes the good there. An id without a fruit ends the chain
 * quietly.
 */
#include "game/lines/jam/FruitMachineFeedback.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/jam/FruitMachineController.h"

namespace farm {

void FruitMachineFeedback::Start() {
  controller = engine::Ref<FruitMachineController>(GetComponent<FruitMachineController>());
}

engine::Transform* FruitMachineFeedback::Fruit(int id) const {
  if (id < 0 || id >= static_cast<int>(fruits.size())) return nullptr;
  return fruits[id].Get();
}

void FruitMachineFeedback::StartFruitFallingAnimation(int id) {
  engine::Transform* fruit = Fruit(id);
  if (!fruit) return;
  engine::Ref<FruitMachineFeedback> self(this);
  engine::Tweens::ShakeRotation(fruit, kShakeTime, engine::Vector3(0, 0, 10), 5, 90.0f).OnComplete([self, id] {
    if (self) self->Fall(id);
  });
}

void FruitMachineFeedback::Fall(int id) {
  engine::Transform* fruit = Fruit(id);
  if (!fruit) return;
  const engine::Vector3 start = fruit->Position();
  // Saved before the move starts, since afterwards the hanging position is lost.
  fruitStartPos[id] = start;
  engine::Ref<FruitMachineFeedback> self(this);
  // x stays, y goes to the ground, z drops by 2: a fruit at (1, 4, 5) lands at (1, 0.1, 3).
  engine::Tweens::Move(fruit, engine::Vector3(start.x, kGroundY, start.z - kFallTowardsViewer), kFallTime)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([self, id] {
        if (self) Helper::Invoke(self.Get(), [self, id] { self->Landed(id); }, kLyingTime);
      });
  MinigameSoundPlayer::Play("FruitDrop");
}

void FruitMachineFeedback::Landed(int id) {
  engine::Transform* fruit = Fruit(id);
  if (!fruit) return;
  // Scaled to nothing rather than deactivated, so StartFruitRespawning can grow it back from zero.
  fruit->SetLocalScale(engine::Vector3::Zero());
  if (controller) controller->SpawnGoods(fruit->Position(), id);
}

void FruitMachineFeedback::StartFruitRespawning(int id) {
  engine::Transform* fruit = Fruit(id);
  if (!fruit) return;
  // A tween still running would overwrite the position and scale set below.
  engine::Tweens::Kill(fruit);
  if (auto remembered = fruitStartPos.find(id); remembered != fruitStartPos.end()) {
    fruit->SetPosition(remembered->second);
    // The entry lasts for one fall only; a respawn without one leaves the fruit where it is.
    fruitStartPos.erase(remembered);
  }
  engine::Tweens::Scale(fruit, 1.0f, kGrowTime).SetEase(engine::Ease::OutBounce);
  MinigameSoundPlayer::Play("FruitGrow");
}

}  // namespace farm
