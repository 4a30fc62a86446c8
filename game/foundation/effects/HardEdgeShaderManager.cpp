/*
 * Looks up the shader property ids once in Awake, then on each Update turns the game time into an
 * angle and writes it to the material with the plane's direction and height. Without a material or
 * a plane, Update writes nothing.
 */
#include "game/foundation/effects/HardEdgeShaderManager.h"

#include <cmath>

#include "engine/loop/Clock.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace farm {

void HardEdgeShaderManager::Awake() {
  if (auto* renderer = GetComponent<engine::Renderer>()) myMaterial = renderer->GetMaterial();
  rotationMatrixId_ = engine::Shader::PropertyToID("_RotationMatrix");
  lineDirId_ = engine::Shader::PropertyToID("_LineDir");
  lineHeightId_ = engine::Shader::PropertyToID("_LineHeight");
  bendingColorMultiplierId_ = engine::Shader::PropertyToID("_BendingColorMultiplier");
}

float HardEdgeShaderManager::BendingAngle(float time) const {
  // With limits of 0 and 10 degrees, a sine of 1 gives 15, -0.5 gives 0 and -1 gives 5, so each
  // cycle has one large swing and one small one.
  return minimumDegrees + (maximumDegrees - minimumDegrees) * std::fabs(std::sin(time * speedMultiplier) + 0.5f);
}

void HardEdgeShaderManager::Update() {
  engine::Transform* plane = hardEdgePlane.Get();
  if (!myMaterial || !plane) return;
  const engine::Vector3 up = plane->Up();
  const engine::Quaternion bend = engine::Quaternion::AngleAxis(BendingAngle(engine::Time::time()), up);
  myMaterial->SetMatrix(rotationMatrixId_, engine::Matrix4x4::TRS(engine::Vector3::Zero(), bend, engine::Vector3::One()));
  myMaterial->SetVector(lineDirId_, engine::Vector4(up.x, up.y, up.z, 0.0f));
  myMaterial->SetFloat(lineHeightId_, plane->Position().y);
  myMaterial->SetFloat(bendingColorMultiplierId_, bendingColorMultiplier);
}

}  // namespace farm
