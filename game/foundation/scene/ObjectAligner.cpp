/*
 * Places the object at one edge of what a camera sees, by turning the viewport's corners into
 * world points and overwriting a single coordinate. It runs at start when alignAutomaticly is set,
 * and again whenever AlignObject is called. Later camera changes are not followed between calls.
 */
#include "game/foundation/scene/ObjectAligner.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace farm {

void ObjectAligner::Start() {
  if (alignAutomaticly) AlignObject();
}

void ObjectAligner::AlignObject(engine::Camera* camera) {
  // The camera is kept, so later calls without an argument use it too.
  alignCamera = engine::Ref<engine::Camera>(camera);
  AlignObject();
}

void ObjectAligner::AlignObject() {
  engine::Camera* camera = alignCamera.Get();
  if (!camera) {
    engine::Log::Warning("ObjectAligner " + GetSceneObject()->Name() + " has no camera to align to.");
    return;
  }
  const engine::Vector3 lowerLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
  const engine::Vector3 upperRight = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
  engine::Vector3 position = GetTransform()->Position();
  switch (alignType) {
    // With a left edge at x = -5 and a margin of 1 the object goes to x = -4; a right edge at 5
    // gives 4.
    case AlignType::Left: position.x = lowerLeft.x + alignMargin; break;
    case AlignType::Right: position.x = upperRight.x - alignMargin; break;
    case AlignType::Bottom: position.y = lowerLeft.y + alignMargin; break;
    case AlignType::Top: position.y = upperRight.y - alignMargin; break;
  }
  GetTransform()->SetPosition(position);
}

}  // namespace farm
