/*
 * Moves a liquid object between two local heights as progress changes, either over a short tween
 * or at once. Awake picks the object to move, and the height and visibility methods do nothing
 * until it has.
 */
#include "game/lines/jam/JamLiquid.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace farm {

void JamLiquid::Awake() {
  liquidObj = engine::Ref<engine::SceneObject>(liquidRenderer ? liquidRenderer->GetSceneObject() : GetSceneObject());
}

void JamLiquid::OnDestroy() {
  // A rise may still be running; it must not go on moving a transform whose liquid is being torn
  // down.
  if (liquidObj) engine::Tweens::Kill(liquidObj->GetTransform());
}

float JamLiquid::HeightAt(float progress) const { return engine::Mathf::Lerp(startYPos, endYPos, progress); }

void JamLiquid::AdjustLiquid(float progress) {
  if (!liquidObj) return;
  engine::Transform* liquid = liquidObj->GetTransform();
  // The newest report wins; an older rise must not finish after it.
  engine::Tweens::Kill(liquid);
  engine::Tweens::LocalMoveY(liquid, HeightAt(progress), kAdjustTime);
}

void JamLiquid::InstantAdjustLiquid(float progress) {
  if (!liquidObj) return;
  engine::Transform* liquid = liquidObj->GetTransform();
  // A running tween would overwrite the height set below on its next step.
  engine::Tweens::Kill(liquid);
  engine::Vector3 position = liquid->LocalPosition();
  // Only y changes, so the authored x and z stay.
  position.y = HeightAt(progress);
  liquid->SetLocalPosition(position);
}

void JamLiquid::SetJamColor(engine::Color color) {
  if (liquidRenderer) liquidRenderer->color = color;
}

void JamLiquid::ToggleLiquid(bool show) {
  if (liquidObj) liquidObj->SetActive(show);
}

}  // namespace farm
