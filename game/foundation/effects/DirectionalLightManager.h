#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

namespace farm {

// The first directional light of a run fixes the light colour of every later scene, so the
// farm looks the same wherever the child goes.
class DirectionalLightManager : public engine::Component {
  ENGINE_TYPE(DirectionalLightManager, engine::Component)

 public:
  static void Reflect(engine::Fields<DirectionalLightManager>& f) {
    f.Add("shadowStrength", &DirectionalLightManager::shadowStrength);
  }

  float shadowStrength = 5.0f;
  engine::Ref<engine::Light> light;

  // The run's colour; valid once a manager has been made (before that, the default colour).
  static engine::Color GetLightColor();

  void Awake() override;
  // After its values are changed by hand: the shadow strength again.
  void OnValidate();
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
