/*
 * Runs a 1.5 second tween on the drop's local y, then destroys its object, resolving the handle
 * first in case it is already gone.
 */
#include "game/farm/brains/CowSweat.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace farm {

void CowSweat::Start() {
  engine::SceneObject* drop = GetSceneObject();
  engine::Tweens::LocalMoveY(GetTransform(), -0.7f, 1.5f).OnComplete([handle = drop->Handle()] {
    if (engine::Object* live = engine::Object::Resolve(handle)) engine::Object::Destroy(live);
  });
}

}  // namespace farm
