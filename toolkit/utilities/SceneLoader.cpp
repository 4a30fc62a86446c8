/*
 * Passes the scene name to the current world's scene manager in single mode.
 */
#include "toolkit/utilities/SceneLoader.h"

#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"

namespace QZCommon {

void SceneLoader::LoadScene(const std::string& sceneName) {
  engine::World::Current().Scenes().LoadScene(sceneName, engine::LoadSceneMode::Single);
}

}  // namespace QZCommon
