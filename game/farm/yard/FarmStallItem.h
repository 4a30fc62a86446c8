#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodTypes.h"

namespace engine {
class Collider;
}
namespace QZCommon {
class QZDrag;
}

namespace farm {

class CustomerArea;
class FarmStall;

// One slot of a stall: the good it holds, shown by the good's view, dragged onto a customer's drop
// area; back to its place when no customer takes it.
class FarmStallItem : public engine::Component {
  ENGINE_TYPE(FarmStallItem, engine::Component)

 public:
  static void Reflect(engine::Fields<FarmStallItem>& f) {
    f.Add("initialPosition", &FarmStallItem::initialPosition).Add("initialized", &FarmStallItem::initialized);
  }

  static constexpr float showTime = 0.3f;
  static constexpr float returnTime = 0.5f;
  static constexpr float hopHeight = 0.2f;
  static constexpr int hopMoves = 6;

  engine::Vector3 initialPosition;
  engine::Ref<CustomerArea> customerArea;
  engine::Ref<FarmStall> farmStall;
  bool initialized = false;
  std::shared_ptr<GoodData> goodData;

  void Initialize(std::shared_ptr<GoodData> good, FarmStall* stall);
  void SetVisualizer(std::shared_ptr<GoodData> good);
  // The touch collider, never the trigger.
  void EnableCollider(bool enabled);
  bool ColliderEnabled() const;
  // The good's view hops up and down in six moves over the duration.
  void ShowHint(float duration);
  bool Initalized() const { return initialized; }
  GoodTypes GoodType() const { return goodData ? goodData->GoodType() : GoodTypes::Bread; }
  const std::shared_ptr<GoodData>& Data() const { return goodData; }
  void SetData(std::shared_ptr<GoodData> data) { goodData = std::move(data); }
  QZCommon::QZDrag* Drag() const;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnDragStart(QZCommon::QZDrag* drag);
  void OnDragStop(QZCommon::QZDrag* drag);

 private:
  engine::Collider* TouchCollider() const;
  engine::Tween returning;
  engine::Tween hint;
  bool subscribed = false;
};

}  // namespace farm
