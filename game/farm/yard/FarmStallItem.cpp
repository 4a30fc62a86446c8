/*
 * Carries one good from its place in the stack to a customer or back again. Initialize binds the
 * good, its view and the stall, and records the resting position; trigger contacts then keep
 * customerArea up to date while the item is dragged. When the drag stops, that reference decides
 * the outcome: an area that accepts the item makes the stall remove it, otherwise a tween brings
 * it home. The touch collider is the switch for dragging, set by the stall for the top item and by
 * the item itself around a drop.
 */
#include "game/farm/yard/FarmStallItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/yard/FarmScreenSounds.h"
#include "game/farm/yard/FarmStall.h"
#include "toolkit/input/QZDrag.h"

namespace farm {

void FarmStallItem::Initialize(std::shared_ptr<GoodData> good, FarmStall* stall) {
  goodData = good;
  SetVisualizer(std::move(good));
  farmStall = engine::Ref<FarmStall>(stall);
  // Taken before any drag, as this is where a refused good returns to.
  initialPosition = GetTransform()->Position();
  // Listens only once per item: a second Initialize would otherwise double the handlers, and one
  // drop would be offered to the customer twice.
  if (QZCommon::QZDrag* drag = Drag(); drag && !subscribed) {
    subscribed = true;
    Listen(drag->OnDragStart, [this](QZCommon::QZDrag* d) { OnDragStart(d); });
    Listen(drag->OnDragStop, [this](QZCommon::QZDrag* d) { OnDragStop(d); });
  }
  initialized = true;
}

// Without a view for the good the item stays invisible, yet Initialize still marks the slot as
// filled.
void FarmStallItem::SetVisualizer(std::shared_ptr<GoodData> good) {
  GoodVisualizer* view = GoodsManager::GetVisualizerFromData(std::move(good));
  if (!view) return;
  engine::Transform* transform = view->GetTransform();
  transform->SetParent(GetTransform(), false);
  transform->SetLocalPosition(engine::Vector3::Zero());
  transform->SetLocalRotation(engine::Quaternion::Identity());
  // Starts at zero so that the tween can grow the view to full size in 0.3 seconds.
  transform->SetLocalScale(engine::Vector3::Zero());
  engine::Tweens::Scale(transform, 1.0f, showTime);
}

QZCommon::QZDrag* FarmStallItem::Drag() const { return GetComponent<QZCommon::QZDrag>(); }

// Returns the first collider that is not a trigger, or null if the object has none; callers check
// for that.
engine::Collider* FarmStallItem::TouchCollider() const {
  for (engine::Collider* collider : GetSceneObject()->GetComponents<engine::Collider>()) {
    if (!collider->isTrigger) return collider;
  }
  return nullptr;
}

void FarmStallItem::EnableCollider(bool enabled) {
  if (engine::Collider* collider = TouchCollider()) collider->SetEnabled(enabled);
}

bool FarmStallItem::ColliderEnabled() const {
  engine::Collider* collider = TouchCollider();
  return collider && collider->Enabled();
}

void FarmStallItem::ShowHint(float duration) {
  GoodVisualizer* view = GetSceneObject()->GetComponentInChildren<GoodVisualizer>();
  if (!view || hint.IsActive()) return;
  engine::Transform* transform = view->GetTransform();
  // For the stall's 0.75 second hint each move takes 0.75 / 6 = 0.125 seconds. Even moves rise to
  // 0.2 and odd ones return to zero, so hopMoves has to stay even for the view to end at rest.
  const float move = duration / static_cast<float>(hopMoves);
  engine::Sequence hops = engine::Tweens::NewSequence();
  for (int i = 0; i < hopMoves; ++i) {
    const engine::Vector3 to = i % 2 == 0 ? engine::Vector3{0.0f, hopHeight, 0.0f} : engine::Vector3::Zero();
    hops.Append(engine::Tweens::LocalMove(transform, to, move).SetEase(engine::Ease::InOutQuad));
  }
  hops.SetTarget(transform);
  hint = hops;
}

void FarmStallItem::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (auto* area = other->GetComponent<CustomerArea>()) customerArea = engine::Ref<CustomerArea>(area);
}

void FarmStallItem::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  auto* area = other->GetComponent<CustomerArea>();
  // Only the remembered area is cleared. Entering A, then B, then leaving A keeps B as the drop
  // target.
  if (area && area == customerArea.Get()) customerArea = {};
}

void FarmStallItem::OnDragStart(QZCommon::QZDrag*) { MinigameSoundPlayer::Play(FarmScreenSounds::GenericPickUp); }

void FarmStallItem::OnDragStop(QZCommon::QZDrag*) {
  // Read before the collider goes off: turning it off ends its trigger contacts, the drop area's too.
  CustomerArea* area = customerArea.Get();
  // Stays off while the good moves back, so it cannot be grabbed midway.
  EnableCollider(false);
  if (area && area->AddFarmStallItem(this)) {
    // Comes after the area has accepted the item, since RemoveItem takes the slot off the list and
    // makes the next one draggable.
    if (FarmStall* stall = farmStall.Get()) stall->RemoveItem(this);
    return;
  }
  engine::Log::Info(GetSceneObject()->Name() + " of " + (farmStall ? farmStall->GetSceneObject()->Name() : "no stall") +
                    " goes back to its place.");
  // Ends an earlier return first, so that two tweens do not pull at the same position.
  returning.Kill();
  // The tween may finish after this item is destroyed, so the callback resolves the handle before
  // it touches the item.
  const engine::ObjectHandle self = Handle();
  returning = engine::Tweens::Move(GetTransform(), initialPosition, returnTime).OnComplete([this, self] {
    if (engine::Object::Resolve(self)) EnableCollider(true);
  });
}

}  // namespace farm
