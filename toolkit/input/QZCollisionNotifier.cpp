/*
 * Forwards trigger enter and exit as events that carry this surface's own object and leave out the
 * collider that caused them.
 */
#include "toolkit/input/QZCollisionNotifier.h"

#include "engine/core/SceneObject.h"

namespace QZCommon {

void QZCollisionNotifier::OnTriggerEnter(engine::Collider* /*other*/) {
  if (!OnEnterAction.Empty()) OnEnterAction.Raise(GetSceneObject());
}

void QZCollisionNotifier::OnTriggerExit(engine::Collider* /*other*/) {
  if (!OnExitAction.Empty()) OnExitAction.Raise(GetSceneObject());
}

}  // namespace QZCommon
