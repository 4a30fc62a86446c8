/*
 * Keeps the loading flag, the last requested scene and the out-complete event in one per-world
 * service, and passes scene requests on to the scene manager.
 */
#include "game/foundation/minigame/MinigameLoader.h"

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"

namespace farm {

namespace {

struct MinigameLoaderState : engine::WorldService {
  engine::Event<> onLoadAnimationOutComplete;
  std::string lastRequestedScene;
  bool isLoading = false;
};

MinigameLoaderState& State() { return engine::World::Current().Service<MinigameLoaderState>(); }

}  // namespace

bool MinigameLoader::IsLoading() { return State().isLoading; }

engine::Event<>& MinigameLoader::OnLoadAnimationOutComplete() { return State().onLoadAnimationOutComplete; }

void MinigameLoader::LoadScene(const std::string& sceneName) {
  MinigameLoaderState& state = State();
  // A request while another scene change runs is dropped, as the loader does.
  if (state.isLoading) return;
  // Recorded before the existence check, so a name with no scene behind it is still remembered,
  // while a dropped request is not.
  state.lastRequestedScene = sceneName;
  engine::Log::Info("Load of " + sceneName + " requested.");
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  if (scenes.SceneExists(sceneName)) scenes.LoadScene(sceneName);
}

const std::string& MinigameLoader::LastRequestedScene() { return State().lastRequestedScene; }

// The one place that changes the flag; LoadScene reads it but does not raise it itself.
void MinigameLoader::SetLoading(bool loading) { State().isLoading = loading; }

}  // namespace farm
