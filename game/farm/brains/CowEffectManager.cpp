/*
 * Creates a cow's effect from its entry in cowEffects, at the entry's point and with that point's
 * rotation. An index past the list gives null quietly, while an entry lacking its point or
 * template also logs a warning.
 */
#include "game/farm/brains/CowEffectManager.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Instantiate.h"

namespace farm {

engine::SceneObject* CowEffectManager::PlayEffect(CowEffectTypes effect) {
  const auto index = static_cast<size_t>(effect);
  if (index >= cowEffects.size()) return nullptr;
  const CowEffect& cowEffect = cowEffects[index];
  engine::Transform* point = cowEffect.EffectPoint.Get();
  engine::SceneObject* prototype = cowEffect.EffectObj.Prototype();
  if (!point || !prototype) {
    engine::Log::Warning(GetSceneObject()->Name() + " has no effect " + std::to_string(index) + ".");
    return nullptr;
  }
  engine::Quaternion rotation = point->Rotation();
  // A negative x scale means the cow is mirrored. Scaling does not change the point's rotation, so
  // the half turn about the up axis is added by hand, applied after the point's own rotation.
  if (cowEffect.RotateWithRoot && GetTransform()->LocalScale().x < 0.0f) {
    rotation = engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()) * rotation;
  }
  engine::SceneObject* instance = engine::Instantiate(prototype, point->Position(), rotation);
  if (instance && cowEffect.IsParented) instance->GetTransform()->SetParent(point, true);
  return instance;
}

}  // namespace farm
