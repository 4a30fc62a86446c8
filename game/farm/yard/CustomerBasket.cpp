/*
 * Shows an order as the basket drawing of its size, gathers the goods handed over and counts down
 * what is still wanted. SwitchVisual comes before AddItem, because the counter is the ordered
 * number minus the goods held. Goods added here belong to the basket, and CleanUp destroys their
 * scene objects.
 */
#include "game/farm/yard/CustomerBasket.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace farm {

void CustomerBasket::Awake() {
  goods.clear();
  displays.clear();
  for (const auto& digit : digits) {
    // A digit without a display still gets an empty entry, so displays and digits share their
    // indexes.
    DigitalDisplay* display = digit ? digit->GetSceneObject()->GetComponent<DigitalDisplay>() : nullptr;
    displays.emplace_back(display);
  }
}

void CustomerBasket::OnDestroy() { displaySequence.Kill(); }

void CustomerBasket::SwitchVisual(int ordered) {
  requestedItems = ordered;
  for (size_t i = 0; i < baskets.size(); ++i) {
    if (!baskets[i]) continue;
    // Drawing i stands for an order of i + 1: an order of 2 shows index 1. An order of 0, or one
    // beyond the list, hides them all.
    const bool shown = static_cast<int>(i) == ordered - 1;
    baskets[i]->SetLocalScale(engine::Vector3::One() * (shown ? 1.0f : 0.0f));
  }
  SetDisplayValue(ordered);
}

void CustomerBasket::AddItem(engine::SceneObject* item, bool moveImmediately) {
  if (!item) return;
  goods.emplace_back(item);
  const size_t slot = goods.size() - 1;
  engine::Transform* transform = item->GetTransform();
  // More goods than places is not expected: an order is never larger than the basket.
  if (slot < goodsPositions.size() && goodsPositions[slot]) transform->SetParent(goodsPositions[slot].Get());
  // A tween still running on the item would pull against the ones started below.
  engine::Tweens::Kill(transform);
  if (moveImmediately) {
    transform->SetLocalPosition(engine::Vector3::Zero());
    // Starts at no size, so the good grows in its place through the scale tween below.
    transform->SetLocalScale(engine::Vector3::Zero());
  } else {
    engine::Tweens::LocalMove(transform, engine::Vector3::Zero(), moveTime);
  }
  engine::Tweens::Scale(transform, 1.0f, moveTime);
  engine::Tweens::LocalRotate(transform, engine::Quaternion::Identity(), moveTime);
  SetDisplayValue(requestedItems - static_cast<int>(goods.size()));
}

void CustomerBasket::SetDisplayValue(int value) {
  if (displaySequence.IsActive()) displaySequence.Kill();
  displaySequence = engine::Tweens::NewSequence();
  displaySequence.SetTarget(this);
  engine::Ref<CustomerBasket> self(this);
  for (const auto& digit : digits) {
    if (!digit) continue;
    // The number changes while the digit is shrunk to nothing, so the switch is not seen. Each
    // digit's completion updates all displays, with the same value.
    displaySequence.Join(engine::Tweens::Scale(digit.Get(), 0.0f, digitScaleTime).OnComplete([self, value] {
      if (self) self->UpdateDisplays(value);
    }));
    // A counter at 0 stays hidden.
    if (value != 0) displaySequence.Append(engine::Tweens::Scale(digit.Get(), 1.0f, digitScaleTime));
  }
}

void CustomerBasket::UpdateDisplays(int value) {
  for (const auto& display : displays) {
    if (display) display->SetValue(value, countTime, engine::Ease::Linear);
  }
}

void CustomerBasket::CleanUp() {
  for (const auto& item : goods) {
    if (item) engine::SceneObject::Destroy(item.Get());
  }
  // The ordered number and the counter stay as they are until the next SwitchVisual.
  goods.clear();
}

}  // namespace farm
