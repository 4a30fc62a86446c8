/*
 * Waits for the loader's additional-scenes event and loads the back button scene on top of the
 * first scene that is not the menu, then unsubscribes.
 */
#include "toolkit/utilities/ExampleLoader.h"

#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/utilities/Loader.h"

namespace QZCommon {

void ExampleLoader::LoadScene(const std::string& name) { Loader::LoadScene(name); }

void ExampleLoader::Start() {
  subscription_ = Loader::OnLoadAdditionalScenes().Add(this, [this](Loader* loader) { OnLoadAdditionalScenes(loader); });
}

void ExampleLoader::OnDestroy() {
  // The token is already empty if the handler has removed itself.
  if (subscription_) Loader::OnLoadAdditionalScenes().Remove(subscription_);
  subscription_ = {};
}

void ExampleLoader::OnLoadAdditionalScenes(Loader* /*loader*/) {
  // Returning early keeps the subscription, so the next load is checked again.
  if (Loader::GetLoadingScene() == menuSceneName) return;
  Loader::OnLoadAdditionalScenes().Remove(subscription_);
  subscription_ = {};
  engine::World::Current().Scenes().LoadScene(backButtonSceneName, engine::LoadSceneMode::Additive);
}

}  // namespace QZCommon
