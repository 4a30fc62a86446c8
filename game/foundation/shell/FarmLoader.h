#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/loop/AsyncOperation.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "game/foundation/economy/MusicType.h"
#include "game/foundation/shell/Page.h"

namespace farm {

// The one road between scenes. Adds the loader scene on top of the current one, waits for the
// characters that wave goodbye, photographs the screen, turns a page over the photograph, passes
// through "empty" to the target scene, photographs that and turns the page away. The state is
// shared by the run; the component sits on the loader scene's root and steps the transition.
class FarmLoader : public engine::Component {
  ENGINE_TYPE(FarmLoader, engine::Component)

 public:
  enum class State {
    StartedLoading = 0,
    WaitingForAnimals = 1,
    WaitingForLastScreen = 2,
    AnimatingIn = 3,
    LoadingEmpty = 4,
    LoadingScene = 5,
    LoadingAtlases = 6,  // never entered
    LoadingAdditional = 7,
    WaitingForNextScreen = 8,
    AnimatingOut = 9,
    Idle = 10,
  };
  using EventHandler = engine::Event<FarmLoader*>;

  static void Reflect(engine::Fields<FarmLoader>& f) {
    f.Add("turningPage", &FarmLoader::turningPage).Add("photographTimeout", &FarmLoader::photographTimeout);
  }

  engine::Ref<Page> turningPage;
  // Seconds a photograph may take before the page turns over a blank screen instead, so that a
  // scene without a main camera cannot hold the game.
  float photographTimeout = 2.0f;

  // Ignored while a transition runs.
  static void LoadScene(const std::string& sceneName);
  // Ignored while a transition runs; a value outside the seven is refused with an error line.
  static void LoadScene(MinigameTypes minigameType);
  static void LoadStartScreen();
  static void LoadFarmScreen();
  // Asks the ads for a fresh interstitial first.
  static void LoadMapScreen();

  // The scene name of a minigame value; empty for a value outside the seven.
  static std::string SceneNameOf(MinigameTypes minigameType);
  // Map and intro play the map music, the farm yard the farm music, the rest the minigame music.
  static MusicType MusicFor(const std::string& sceneName);

  // The photograph the camera capture hands in.
  static void SetScreenTexture(std::shared_ptr<engine::Texture2D> texture);
  static const std::shared_ptr<engine::Texture2D>& ScreenTexture();

  static bool IsLoading();
  // The step of the transition (not a scene).
  static State GetLoadingScene();
  static const std::string& NextScene();
  static const std::string& LastScene();
  static std::shared_ptr<engine::AsyncOperation> LoadingOperation();
  // Characters add 1 when a goodbye wave starts and take it away when it ends.
  static int& NumberOfAnimalsWaving();

  static EventHandler& OnStartLoadSequence();
  static EventHandler& OnLoadAnimationInComplete();
  static EventHandler& OnLoadAdditionalScenes();
  static EventHandler& OnWaitForNextScreen();
  static EventHandler& OnLoadSequenceComplete();
  static EventHandler& OnLoadAnimationOutComplete();

  // The page's handlers, each added for one turn.
  void OnAnimatedIn();
  void OnAnimatedOut();

  void Update() override;

 private:
  void RequestPhotograph();
  // The photograph, or after the time-out a blank one; null while still waiting.
  std::shared_ptr<engine::Texture2D> TakePhotograph();
  Page* PageWithPhotograph(std::shared_ptr<engine::Texture2D>& photograph);

  double photographRequestedAt = 0;
  engine::EventToken animatedInToken;
  engine::EventToken animatedOutToken;
};

}  // namespace farm
