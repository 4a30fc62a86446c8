/*
 * Declares the visuals of one capping cycle: hidden at start, shown on adding goods, hidden again
 * on completion. The jar and cap switch together through ToggleJar, so neither is left showing
 * alone.
 */
#pragma once
#include <memory>

#include "engine/anim/VectorRenderer.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/MachineFeedback.h"

namespace farm {

// The capping machine's show: the open jar waits under the cap until the child closes it.
class JamCappingFeedback : public MachineFeedback {
  ENGINE_TYPE(JamCappingFeedback, MachineFeedback)

 public:
  static void Reflect(engine::Fields<JamCappingFeedback>& f) {
    f.Add("emptyJar", &JamCappingFeedback::emptyJar)
        .Add("jarCap", &JamCappingFeedback::jarCap)
        .Add("jarFilling", &JamCappingFeedback::jarFilling)
        .Add("cappingEffect", &JamCappingFeedback::cappingEffect);
  }

  engine::Ref<engine::SceneObject> emptyJar;
  engine::Ref<engine::SceneObject> jarCap;
  // Only its colour is set here; it is not toggled with the jar.
  engine::Ref<engine::VectorRenderer> jarFilling;
  engine::Ref<EffectController> cappingEffect;

  // Hides whatever the scene left visible, so the machine starts without a jar.
  void Start() override { ToggleJar(false); }
  void OnAddingGoodsIntoMachine(std::shared_ptr<GoodData> good, int itemsAddedToMachine) override;
  void OnGoodDone(GoodVisualizer* goodVisualizer) override;

  bool IsBehaviour() const override { return true; }

 private:
  void ToggleJar(bool show);
};

}  // namespace farm
