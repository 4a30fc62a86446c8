#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace farm {

// The particle systems of one effect, played and stopped together.
struct FX {
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  static void Reflect(engine::Fields<FX>& f) { f.Add("particles", &FX::particles); }
};

}  // namespace farm
