#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace farm {

// Feeds the bending shader of its renderer each frame: a swinging angle about the hard-edge
// plane's up axis, the plane's direction and height, and the colour multiplier.
class HardEdgeShaderManager : public engine::Component {
  ENGINE_TYPE(HardEdgeShaderManager, engine::Component)

 public:
  static void Reflect(engine::Fields<HardEdgeShaderManager>& f) {
    f.Add("hardEdgePlane", &HardEdgeShaderManager::hardEdgePlane)
        .Add("minimumDegrees", &HardEdgeShaderManager::minimumDegrees)
        .Add("maximumDegrees", &HardEdgeShaderManager::maximumDegrees)
        .Add("speedMultiplier", &HardEdgeShaderManager::speedMultiplier)
        .Add("bendingColorMultiplier", &HardEdgeShaderManager::bendingColorMultiplier);
  }

  engine::Ref<engine::Transform> hardEdgePlane;
  float minimumDegrees = 0.0f;
  float maximumDegrees = 0.0f;
  float speedMultiplier = 0.0f;
  float bendingColorMultiplier = 0.0f;
  std::shared_ptr<engine::Material> myMaterial;

  // The swing at game time `time`. The factor |sin + 0.5| runs from 0 to 1.5, so the angle
  // overshoots the maximum by half the range; the shader was tuned with that swing.
  float BendingAngle(float time) const;

  void Awake() override;
  void Update() override;

 private:
  int rotationMatrixId_ = 0;
  int lineDirId_ = 0;
  int lineHeightId_ = 0;
  int bendingColorMultiplierId_ = 0;
};

}  // namespace farm
