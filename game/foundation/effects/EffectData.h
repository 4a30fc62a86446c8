#pragma once
#include "engine/core/Component.h"
#include "game/foundation/effects/FX.h"

namespace farm {

// On an effect template's root: names the particle systems that make up the effect.
class EffectData : public engine::Component {
  ENGINE_TYPE(EffectData, engine::Component)

 public:
  static void Reflect(engine::Fields<EffectData>& f) { f.Add("fx", &EffectData::fx); }

  FX fx;

  const FX& GetFxData() const { return fx; }
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
