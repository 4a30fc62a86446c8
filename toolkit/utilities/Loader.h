#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/loop/AsyncOperation.h"

namespace QZCommon {

// The toolkit's scene-change transition: adds the loader scene on top, animates in, passes through
// the empty scene, loads the target, lets listeners add scenes, animates out and removes itself.
// Sits on the loader scene's main object; its animation calls OnAnimatedIn and OnAnimatedOut.
class Loader : public engine::Component {
  ENGINE_TYPE(Loader, engine::Component)

 public:
  enum class State { AnimatingIn = 0, LoadingEmpty = 1, LoadingScene = 2, LoadingAtlases = 3, LoadingAdditional = 4,
                     AnimatingOut = 5 };
  using EventHandler = engine::Event<Loader*>;

  static constexpr const char* loadingSceneName = "loader";
  static constexpr const char* emptySceneName = "empty";

  static void Reflect(engine::Fields<Loader>& f) {
    f.Method("OnAnimatedIn", &Loader::OnAnimatedIn).Method("OnAnimatedOut", &Loader::OnAnimatedOut);
  }

  // Starts a transition to sceneName unless one runs.
  static void LoadScene(const std::string& sceneName);
  static bool IsLoading();
  static std::string GetLoadingScene();

  static EventHandler& OnStartLoadSequence();
  static EventHandler& OnLoadAnimationInComplete();
  static EventHandler& OnLoadAdditionalScenes();
  static EventHandler& OnLoadSequenceComplete();
  static EventHandler& OnLoadAnimationOutComplete();

  // Off: scenes load at once instead of asynchronously.
  static bool UseASync();
  static void SetUseASync(bool useASync);
  static std::shared_ptr<engine::AsyncOperation> LoadingOperation();

  State GetState() const { return state; }

  void Start() override;
  void Update() override;
  void OnAnimatedIn();
  void OnAnimatedOut();

 private:
  State state = State::AnimatingIn;
};

}  // namespace QZCommon
