#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/DragOnPlane.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/ColliderEventListener.h"

namespace farm {

// The brush: dragged over an idle or walking cow it brushes her until it leaves her for half a
// second or is let go.
class BrushMinigame : public engine::Component {
  ENGINE_TYPE(BrushMinigame, engine::Component)

 public:
  static constexpr float kLeaveTime = 0.5f;

  static void Reflect(engine::Fields<BrushMinigame>& f) {
    f.Add("brushListener", &BrushMinigame::brushListener)
        .Add("hairFallOffFX", &BrushMinigame::hairFallOffFX)
        .Add("bugFallOffFX", &BrushMinigame::bugFallOffFX);
  }

  engine::Ref<QZCommon::ColliderEventListener> brushListener;
  engine::Ref<DragOnPlane> brushDragOnPlane;
  engine::Ref<EffectController> hairFallOffFX;
  engine::Ref<EffectController> bugFallOffFX;
  engine::Ref<AiCowBrain> currentCow;
  Helper::InvokeHandle stopBrushInvoke;
  bool isBrushActive = false;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnEntered(engine::Collider* other);
  void OnExited(engine::Collider* other);
  void StopBrushing();
};

}  // namespace farm
