/*
 * Asks the current world, at Start, to keep its scene object.
 */
#include "game/foundation/shell/DontDestroy.h"

#include "engine/loop/World.h"

namespace farm {

void DontDestroy::Start() { engine::World::Current().DontDestroyOnLoad(GetSceneObject()); }

}  // namespace farm
