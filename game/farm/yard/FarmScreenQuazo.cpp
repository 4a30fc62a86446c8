/*
 * Plays the delivery of new goods as a chain of steps, each started by the end of the one before.
 * Initalize loads the barrow and walks to the stall, ArrivedAtStall unloads and pauses, WalkBack
 * returns, and ArrivedAtFarmPoint closes the run. Walk takes the next step as a member pointer, so
 * both trips share it. isMoving spans the whole run, the pause included, and holds back greetings;
 * cheers and goodbyes come from messenger events independently of it.
 */
#include "game/farm/yard/FarmScreenQuazo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/shell/Helper.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/yard/FarmStall.h"

namespace farm {

namespace {

bool HasNewGoods() {
  const auto goods = InventoryManager::NewGoods();
  return goods && !goods->empty();
}

}  // namespace

void FarmScreenQuazo::Awake() {
  // With new goods waiting, position and barrow are left for Initalize to set. Without them the
  // character stands at its farm point and the barrow is scaled away.
  if (HasNewGoods()) return;
  if (farmPoint) GetTransform()->SetPosition(farmPoint->Position());
  if (wheelBarrow) wheelBarrow->SetLocalScale(engine::Vector3::Zero());
}

void FarmScreenQuazo::Start() {
  FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
  if (!messenger) return;
  Listen(messenger->OnArrivedAtStall, [this](AnimalType type) { OnArrivedAtStall(type); });
  Listen(messenger->OnAnimalReceivedGood, [this](CustomerReactionType reaction) { OnAnimalReceivedGood(reaction); });
  Listen(messenger->OnServedCustomers, [this] { OnServedCustomers(); });
}

void FarmScreenQuazo::PlayAnimation(AnimalAnimationType type) {
  Animal* character = animal.Get();
  if (!character) return;
  character->PlayAnimation(type);
  character->SetFace(AnimalFaceType::Smiling, smilingTime);
  // Every gesture but Happy uses the Hi voice, the Idle one included. The walks call the animal
  // directly, so they bring neither smile nor voice.
  character->PlaySound(type == AnimalAnimationType::Happy ? AnimalVoiceType::Cheer : AnimalVoiceType::Hi);
}

void FarmScreenQuazo::Initalize(FarmStall* stall) {
  if (!stall) {
    PlayAnimation(AnimalAnimationType::Idle);
    return;
  }
  targetStall = engine::Ref<FarmStall>(stall);
  goodsToDistribute = InventoryManager::NewGoods();
  // Stands in for a missing list, so the code below needs no null check. It has to live as long as
  // the reference bound to it.
  const GoodList none;
  const GoodList& goods = goodsToDistribute ? *goodsToDistribute : none;
  // The barrow shows only as many goods as it has points: five goods on three points show three,
  // but all five still reach the stall through goodsToDistribute.
  const size_t shown = std::min(goodPoints.size(), goods.size());

  if (wheelBarrow) wheelBarrow->SetLocalScale(engine::Vector3::One());
  visualizers.clear();
  for (size_t i = 0; i < shown; ++i) {
    GoodVisualizer* view = GoodsManager::GetVisualizerFromData(goods[i]);
    if (!view || !goodPoints[i]) continue;
    engine::Transform* transform = view->GetTransform();
    transform->SetParent(goodPoints[i].Get(), false);
    transform->SetLocalPosition(engine::Vector3::Zero());
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(engine::Vector3::One());
    visualizers.emplace_back(view);
  }

  const engine::Vector3 start = arrivePoint ? arrivePoint->Position() : GetTransform()->Position();
  const engine::Vector3 end = stall->GetQuazoPosition();
  const std::vector<engine::Vector3> path = PathManager::GetPath(start, end);
  // Has to come before Walk, which reads the current position to choose the facing.
  GetTransform()->SetPosition(start);
  if (animal) animal->PlayAnimation(AnimalAnimationType::Walk);
  isMoving = true;
  Walk(path, end, walkToStallTime, &FarmScreenQuazo::ArrivedAtStall);
}

// Ends any walk in progress first, so there is one at a time. With an empty path the next step
// runs inside this call, before Walk returns.
void FarmScreenQuazo::Walk(const std::vector<engine::Vector3>& path, engine::Vector3 end, float duration,
                           void (FarmScreenQuazo::*then)()) {
  walk.Kill();
  if (path.empty()) {
    GetTransform()->SetPosition(end);
    (this->*then)();
    return;
  }
  Face(GetTransform()->Position(), path.back());
  const engine::ObjectHandle self = Handle();
  walk = engine::Tweens::Path(GetTransform(), path, duration, engine::PathType::Linear, engine::PathMode::Full3D, 10)
             .SetEase(engine::Ease::Linear)
             .OnComplete([this, self, then] {
               // The callback holds a bare `this`, so the handle is resolved first; if the object
               // is gone, the chain ends here.
               if (engine::Object::Resolve(self)) (this->*then)();
             });
}

// Mirrors the character through the sign of its x scale and keeps the size: -0.8 becomes 0.8 when
// heading right. A move with no change in x keeps the current facing.
void FarmScreenQuazo::Face(engine::Vector3 from, engine::Vector3 to) {
  if (to.x == from.x) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 scale = transform->LocalScale();
  scale.x = std::fabs(scale.x) * (to.x > from.x ? 1.0f : -1.0f);
  transform->SetLocalScale(scale);
}

void FarmScreenQuazo::ArrivedAtStall() {
  // The stall shows the real goods at the same moment as their copies on the barrow begin to
  // shrink.
  if (FarmStall* stall = targetStall.Get(); stall && goodsToDistribute) stall->ShowStallItems(*goodsToDistribute);
  for (auto it = visualizers.rbegin(); it != visualizers.rend(); ++it) {
    GoodVisualizer* view = it->Get();
    if (!view) continue;
    engine::SceneObject* object = view->GetSceneObject();
    const engine::ObjectHandle handle = object->Handle();
    engine::Tweens::Scale(view->GetTransform(), 0.0f, viewShrinkTime).OnComplete([object, handle] {
      // The view may be destroyed during the shrink, so its handle is checked before the raw
      // pointer is used.
      if (engine::Object::Resolve(handle)) object->SetActive(false);
    });
  }
  if (wheelBarrow) engine::Tweens::Scale(wheelBarrow.Get(), 0.0f, barrowShrinkTime);
  // The half second outlasts both shrinks, 0.2 for the goods and 0.3 for the barrow, so the
  // character walks back without them.
  Helper::Invoke(this, [this] { WalkBack(); }, pauseAtStall);
}

void FarmScreenQuazo::WalkBack() {
  const engine::Vector3 start = GetTransform()->Position();
  // Without a farm point the way back ends where it starts, and the run still finishes through
  // ArrivedAtFarmPoint.
  const engine::Vector3 end = farmPoint ? farmPoint->Position() : start;
  if (animal) animal->PlayAnimation(AnimalAnimationType::Walk);
  Walk(PathManager::GetPath(start, end), end, walkBackTime, &FarmScreenQuazo::ArrivedAtFarmPoint);
}

void FarmScreenQuazo::ArrivedAtFarmPoint() {
  isMoving = false;
  PlayAnimation(AnimalAnimationType::Hello);
}

void FarmScreenQuazo::OnArrivedAtStall(AnimalType) {
  // During a delivery the greeting is skipped, since it would replace the walk animation.
  if (!isMoving) PlayAnimation(AnimalAnimationType::Hello);
}

void FarmScreenQuazo::OnAnimalReceivedGood(CustomerReactionType reaction) {
  if (reaction == CustomerReactionType::Positive) PlayAnimation(AnimalAnimationType::Happy);
}

void FarmScreenQuazo::OnServedCustomers() {
  // The goodbye comes after 1 second once every minigame is unlocked, and after 3 seconds before
  // that.
  const float delay = GameProgress::IsEveryMinigameUnlocked() ? goodbyeDelayAllOpen : goodbyeDelay;
  Helper::Invoke(this, [this] {
    if (animal) animal->LongGoodbye();
  }, delay);
}

}  // namespace farm
