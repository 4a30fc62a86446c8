#pragma once
#include <vector>

#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace farm {

enum class CowEffectTypes { Poop = 0, Sweat = 1 };

// One effect a cow can make: the template, where it appears, whether it stays on the cow and
// whether it turns half round with a mirrored cow.
struct CowEffect {
  engine::TemplateRef EffectObj;
  engine::Ref<engine::Transform> EffectPoint;
  bool IsParented = true;
  bool RotateWithRoot = false;

  static void Reflect(engine::Fields<CowEffect>& f) {
    f.Add("EffectObj", &CowEffect::EffectObj)
        .Add("EffectPoint", &CowEffect::EffectPoint)
        .Add("IsParented", &CowEffect::IsParented)
        .Add("RotateWithRoot", &CowEffect::RotateWithRoot);
  }
};

// Makes a cow's sweat drops and dung heaps at their points.
class CowEffectManager : public engine::Component {
  ENGINE_TYPE(CowEffectManager, engine::Component)

 public:
  static void Reflect(engine::Fields<CowEffectManager>& f) { f.Add("cowEffects", &CowEffectManager::cowEffects); }

  // Indexed by CowEffectTypes.
  std::vector<CowEffect> cowEffects;

  // The new instance; null when the effect is not authored.
  engine::SceneObject* PlayEffect(CowEffectTypes effect);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
