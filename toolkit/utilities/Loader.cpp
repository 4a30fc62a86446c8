/*
 * Runs a scene change as a small state machine. The static LoadScene records the target in state
 * shared through the world and adds the loader scene; the Loader component there then takes over.
 * Animation callbacks drive the first and last steps, while Update polls the shared operation and
 * moves through the loading steps between them. Events are raised along the way with the running
 * Loader as argument.
 */
#include "toolkit/utilities/Loader.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/utilities/AnimationHelper.h"

namespace QZCommon {
namespace {

// Lives in the world and not in the component, because the static functions need it before a
// Loader exists and after it is destroyed.
struct LoaderState : engine::WorldService {
  std::string nextScene;
  bool loading = false;
  bool useASync = true;
  std::shared_ptr<engine::AsyncOperation> loadingOperation;
  Loader::EventHandler onStartLoadSequence;
  Loader::EventHandler onLoadAnimationInComplete;
  Loader::EventHandler onLoadAdditionalScenes;
  Loader::EventHandler onLoadSequenceComplete;
  Loader::EventHandler onLoadAnimationOutComplete;
};

LoaderState& Shared() { return engine::World::Current().Service<LoaderState>(); }

// No operation counts as finished, so synchronous loading passes the same checks without waiting.
bool OperationFinished(const std::shared_ptr<engine::AsyncOperation>& operation) {
  return !operation || operation->IsDone();
}

}  // namespace

void Loader::LoadScene(const std::string& sceneName) {
  LoaderState& shared = Shared();
  // A request made during a transition is dropped, not queued; OnAnimatedOut reopens the way.
  if (shared.loading) return;
  shared.nextScene = sceneName;
  shared.loading = true;
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  if (!shared.useASync) {
    scenes.LoadScene(loadingSceneName, engine::LoadSceneMode::Additive);
    return;
  }
  if (!OperationFinished(shared.loadingOperation)) return;
  shared.loadingOperation = scenes.LoadSceneAsync(loadingSceneName, engine::LoadSceneMode::Additive);
}

bool Loader::IsLoading() { return Shared().loading; }
std::string Loader::GetLoadingScene() { return Shared().nextScene; }
Loader::EventHandler& Loader::OnStartLoadSequence() { return Shared().onStartLoadSequence; }
Loader::EventHandler& Loader::OnLoadAnimationInComplete() { return Shared().onLoadAnimationInComplete; }
Loader::EventHandler& Loader::OnLoadAdditionalScenes() { return Shared().onLoadAdditionalScenes; }
Loader::EventHandler& Loader::OnLoadSequenceComplete() { return Shared().onLoadSequenceComplete; }
Loader::EventHandler& Loader::OnLoadAnimationOutComplete() { return Shared().onLoadAnimationOutComplete; }
bool Loader::UseASync() { return Shared().useASync; }
void Loader::SetUseASync(bool useASync) { Shared().useASync = useASync; }
std::shared_ptr<engine::AsyncOperation> Loader::LoadingOperation() { return Shared().loadingOperation; }

void Loader::Start() {
  engine::Log::Info("Start loader");
  Shared().onStartLoadSequence.Raise(this);
  // The later loads use Single mode, which unloads the other scenes; without this the loader would
  // vanish halfway.
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  state = State::AnimatingIn;
  if (auto* animation = GetComponent<engine::Animation>()) {
    AnimationHelper::SetToTimeAndPlay(animation, 0.0f);
  }
}

void Loader::OnAnimatedIn() {
  // Speed 0 holds the animation at its covered pose until Update sets it back to 1.
  AnimationHelper::SetPlaySpeed(GetComponent<engine::Animation>(), 0.0f);
  state = State::LoadingEmpty;
  Shared().onLoadAnimationInComplete.Raise(this);
  engine::World::Current().Scenes().LoadScene(emptySceneName, engine::LoadSceneMode::Single);
}

void Loader::Update() {
  LoaderState& shared = Shared();
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  switch (state) {
    case State::LoadingEmpty:
      // In asynchronous mode this can still be the operation that added the loader scene.
      if (!OperationFinished(shared.loadingOperation)) return;
      state = State::LoadingScene;
      if (shared.useASync) {
        shared.loadingOperation = scenes.LoadSceneAsync(shared.nextScene, engine::LoadSceneMode::Single);
      } else {
        scenes.LoadScene(shared.nextScene, engine::LoadSceneMode::Single);
      }
      return;
    case State::LoadingScene:
      if (!OperationFinished(shared.loadingOperation)) return;
      state = State::LoadingAdditional;
      // Only one stage is passed per Update, so the animation out starts in a later call than this
      // event.
      shared.onLoadAdditionalScenes.Raise(this);
      return;
    case State::LoadingAdditional:
      if (!OperationFinished(shared.loadingOperation)) return;
      state = State::AnimatingOut;
      AnimationHelper::SetPlaySpeed(GetComponent<engine::Animation>(), 1.0f);
      shared.onLoadSequenceComplete.Raise(this);
      return;
    default:
      return;
  }
}

void Loader::OnAnimatedOut() {
  LoaderState& shared = Shared();
  // Cleared before the event so that a listener can request the next scene at once.
  shared.loading = false;
  shared.onLoadAnimationOutComplete.Raise(this);
  engine::Object::Destroy(GetSceneObject());
}

}  // namespace QZCommon
