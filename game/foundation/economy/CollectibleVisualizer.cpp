/*
 * Binds a view to its record, switches on the child of the record's kind and scales the whole view
 * in or out. Activate and Deactivate share changeStateTween, and each stops the running tween
 * before it starts another.
 */
#include "game/foundation/economy/CollectibleVisualizer.h"

#include "engine/tween/Tweens.h"

namespace farm {

void CollectibleVisualizer::Initialize(std::shared_ptr<CollectibleData> data) {
  collectibleData = std::move(data);
  if (collectibleData) SetGraphics(collectibleData->collectibleType);
  myTransform = engine::Ref<engine::Transform>(GetTransform());
}

void CollectibleVisualizer::SetGraphics(CollectibleType collectibleType) {
  const auto index = static_cast<size_t>(collectibleType);
  // Cleared first, so a kind without a child at its index leaves no active decoration. For
  // FarmSign, value 5, child 5 is switched on and the others off.
  activeCollectable = {};
  for (size_t i = 0; i < collectibles.size(); ++i) {
    engine::SceneObject* child = collectibles[i].Get();
    if (!child) continue;
    child->SetActive(i == index);
    if (i == index) activeCollectable = engine::Ref<engine::SceneObject>(child);
  }
}

void CollectibleVisualizer::TryToKillTween() {
  if (changeStateTween.IsActive()) changeStateTween.Kill();
}

void CollectibleVisualizer::Activate(float duration) {
  // The earlier tween may be a shrink whose completion switches the object off, so it is stopped
  // before the view is shown again.
  TryToKillTween();
  if (duration > 0.0f) changeStateTween = engine::Tweens::Scale(GetTransform(), 1.0f, duration);
  GetSceneObject()->SetActive(true);
}

void CollectibleVisualizer::Deactivate(float duration) {
  TryToKillTween();
  if (duration <= 0.0f) {
    GetSceneObject()->SetActive(false);
    return;
  }
  engine::Ref<CollectibleVisualizer> self(this);
  changeStateTween = engine::Tweens::Scale(GetTransform(), 0.0f, duration).OnComplete([self] {
    if (self) self->GetSceneObject()->SetActive(false);
  });
}

}  // namespace farm
