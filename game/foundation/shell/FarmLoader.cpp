/*
 * Carries out one scene change at a time as a state machine kept in a world service, so that the
 * static calls and the component in the loader scene work on the same state. LoadScene records the
 * target and adds the loader scene; Update then advances at most one state per call, waiting for
 * load operations, waving characters and photographs. The page's two turns end in OnAnimatedIn and
 * OnAnimatedOut, which carry the change on where Update has nothing to poll. The last of them lets
 * LoadScene accept a new target.
 */
#include "game/foundation/shell/FarmLoader.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/CameraCapture.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MusicPlayer.h"
#include "game/foundation/shell/Page.h"
#include "game/foundation/shell/Settings.h"

namespace farm {

namespace {

// Kept apart from the component because LoadScene runs before the loader scene exists and the
// component is destroyed after each change. `loading` is the gate that LoadScene tests; `state` is
// the step that Update works on.
struct FarmLoaderStatics : engine::WorldService {
  FarmLoader::State state = FarmLoader::State::Idle;
  std::string nextScene;
  std::string lastScene;
  bool loading = false;
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::AsyncOperation> loadingOperation;
  int numberOfAnimalsWaving = 0;
  FarmLoader::EventHandler onStartLoadSequence;
  FarmLoader::EventHandler onLoadAnimationInComplete;
  FarmLoader::EventHandler onLoadAdditionalScenes;
  FarmLoader::EventHandler onWaitForNextScreen;
  FarmLoader::EventHandler onLoadSequenceComplete;
  FarmLoader::EventHandler onLoadAnimationOutComplete;
};

FarmLoaderStatics& Statics() { return engine::World::Current().Service<FarmLoaderStatics>(); }

// No operation counts as finished, so a load that could not start does not hold the steps that
// wait on it.
bool StillRunning(const std::shared_ptr<engine::AsyncOperation>& operation) {
  return operation && !operation->IsDone();
}

// Unscaled, so the photograph time-out does not stretch when game time is slowed or paused.
double Now() { return engine::World::Current().GetClock().unscaledTime; }

}  // namespace

void FarmLoader::LoadScene(const std::string& sceneName) {
  FarmLoaderStatics& statics = Statics();
  if (statics.loading) return;
  statics.state = State::StartedLoading;
  // The former target becomes the last scene: with nextScene at "A", LoadScene("B") leaves
  // lastScene "A" and nextScene "B".
  statics.lastScene = std::exchange(statics.nextScene, sceneName);
  statics.loading = true;
  if (StillRunning(statics.loadingOperation)) return;
  // Additive leaves the current scene in place, since its characters must still finish waving and
  // its picture must still be taken.
  statics.loadingOperation =
      engine::World::Current().Scenes().LoadSceneAsync(Settings::LoadingLevel, engine::LoadSceneMode::Additive);
  if (!statics.loadingOperation) {
    // Without its own scene the loader could never finish; stay where we are rather than hang.
    engine::Log::Error(std::string("The scene \"") + Settings::LoadingLevel + "\" is missing; staying on this scene");
    // Restores the earlier target and reopens the gate, so a later LoadScene can try again.
    statics.state = State::Idle;
    statics.nextScene = statics.lastScene;
    statics.loading = false;
  }
}

void FarmLoader::LoadScene(MinigameTypes minigameType) {
  // Tested ahead of the name lookup, so a call during a change is ignored without an error line
  // even for a bad value.
  if (Statics().loading) return;
  const std::string sceneName = SceneNameOf(minigameType);
  if (sceneName.empty()) {
    engine::Log::Error("FarmLoader: no scene for the minigame value " + std::to_string(static_cast<int>(minigameType)));
    return;
  }
  LoadScene(sceneName);
}

void FarmLoader::LoadStartScreen() { LoadScene(Settings::IntroScene); }

void FarmLoader::LoadFarmScreen() { LoadScene(Settings::FarmLevel); }

void FarmLoader::LoadMapScreen() {
  // Without an ads object the request is left out and the map is loaded all the same.
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->RequestInterstitial();
  LoadScene(Settings::MapLevel);
}

std::string FarmLoader::SceneNameOf(MinigameTypes minigameType) {
  switch (minigameType) {
    case MinigameTypes::FarmScreen: return Settings::FarmLevel;
    case MinigameTypes::Bread: return Settings::BreadLevel;
    case MinigameTypes::Jam: return Settings::JamLevel;
    case MinigameTypes::Honey: return Settings::HoneyLevel;
    case MinigameTypes::Eggs: return Settings::EggLevel;
    case MinigameTypes::Salad: return Settings::SaladLevel;
    case MinigameTypes::Milk: return Settings::MilkLevel;
  }
  // Reached by a number cast to the enum that matches no case; the empty name is what LoadScene
  // refuses.
  return {};
}

MusicType FarmLoader::MusicFor(const std::string& sceneName) {
  if (sceneName == Settings::MapLevel || sceneName == Settings::IntroScene) return MusicType::Map;
  if (sceneName == Settings::FarmLevel) return MusicType::Farm;
  return MusicType::Minigame;
}

void FarmLoader::SetScreenTexture(std::shared_ptr<engine::Texture2D> texture) {
  Statics().texture = std::move(texture);
}
const std::shared_ptr<engine::Texture2D>& FarmLoader::ScreenTexture() { return Statics().texture; }
bool FarmLoader::IsLoading() { return Statics().loading; }
FarmLoader::State FarmLoader::GetLoadingScene() { return Statics().state; }
const std::string& FarmLoader::NextScene() { return Statics().nextScene; }
const std::string& FarmLoader::LastScene() { return Statics().lastScene; }
std::shared_ptr<engine::AsyncOperation> FarmLoader::LoadingOperation() { return Statics().loadingOperation; }
int& FarmLoader::NumberOfAnimalsWaving() { return Statics().numberOfAnimalsWaving; }

FarmLoader::EventHandler& FarmLoader::OnStartLoadSequence() { return Statics().onStartLoadSequence; }
FarmLoader::EventHandler& FarmLoader::OnLoadAnimationInComplete() { return Statics().onLoadAnimationInComplete; }
FarmLoader::EventHandler& FarmLoader::OnLoadAdditionalScenes() { return Statics().onLoadAdditionalScenes; }
FarmLoader::EventHandler& FarmLoader::OnWaitForNextScreen() { return Statics().onWaitForNextScreen; }
FarmLoader::EventHandler& FarmLoader::OnLoadSequenceComplete() { return Statics().onLoadSequenceComplete; }
FarmLoader::EventHandler& FarmLoader::OnLoadAnimationOutComplete() { return Statics().onLoadAnimationOutComplete; }

// The picture is not returned here: TakePhotograph looks for it on later frames and counts the
// time-out from the moment noted first.
void FarmLoader::RequestPhotograph() {
  photographRequestedAt = Now();
  CameraCapture::CaptureTexture();
}

// The page to turn once the photograph it turns over is ready; none while it is not.
Page* FarmLoader::PageWithPhotograph(std::shared_ptr<engine::Texture2D>& photograph) {
  photograph = TakePhotograph();
  if (!photograph) return nullptr;
  Page* page = turningPage.Get();
  if (!page) engine::Log::Error("FarmLoader: the loader has no page to turn");
  return page;
}

std::shared_ptr<engine::Texture2D> FarmLoader::TakePhotograph() {
  FarmLoaderStatics& statics = Statics();
  if (statics.texture) return statics.texture;
  // With a request at 10.0 s and a time-out of 2.0 s, 11.9 still gives null and 12.0 goes on to
  // the blank texture.
  if (Now() - photographRequestedAt < photographTimeout) return nullptr;
  engine::Log::Warning("FarmLoader: no screen photograph after " + std::to_string(photographTimeout) +
                       " s; turning the page over a blank screen");
  // Stored in the shared slot like a real photograph, so later calls return it at once and the
  // warning is not repeated for this request.
  statics.texture = std::make_shared<engine::Texture2D>(engine::Screen::Width(), engine::Screen::Height(),
                                                        engine::TextureFormat::RGB24, false);
  statics.texture->Apply();
  return statics.texture;
}

// Each case either returns to be asked again next frame or moves the state on. The two animating
// states and Idle land in the default branch, because the page's handlers or LoadScene take over
// there.
void FarmLoader::Update() {
  FarmLoaderStatics& statics = Statics();
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  switch (statics.state) {
    case State::StartedLoading:
      statics.onStartLoadSequence.Raise(this);
      // Two Single loads follow, which would remove the loader's object and its page along with
      // the old scenes.
      engine::World::Current().DontDestroyOnLoad(GetSceneObject());
      statics.state = State::WaitingForAnimals;
      return;
    case State::WaitingForAnimals:
      // The picture must wait for the last wave to end, or it would show characters in
      // mid-movement.
      if (statics.numberOfAnimalsWaving != 0) return;
      RequestPhotograph();
      statics.state = State::WaitingForLastScreen;
      return;
    case State::WaitingForLastScreen: {
      std::shared_ptr<engine::Texture2D> photograph;
      Page* page = PageWithPhotograph(photograph);
      if (!page) return;
      // The handler and the new state are in place before the turn starts, so even a turn that
      // ended at once would find them ready.
      animatedInToken = page->OnAnimatedIn.Add(this, &FarmLoader::OnAnimatedIn);
      statics.state = State::AnimatingIn;
      page->StartTurningPage(std::move(photograph), true);
      return;
    }
    case State::LoadingEmpty:
      // Waits for the empty scene whose load OnAnimatedIn started.
      if (StillRunning(statics.loadingOperation)) return;
      statics.state = State::LoadingScene;
      // A missing target is logged, but the null operation counts as finished, so the remaining
      // steps still run and the page turns away.
      statics.loadingOperation = scenes.LoadSceneAsync(statics.nextScene, engine::LoadSceneMode::Single);
      if (!statics.loadingOperation) {
        engine::Log::Error("FarmLoader: the scene \"" + statics.nextScene + "\" is missing");
      }
      return;
    case State::LoadingScene:
      if (StillRunning(statics.loadingOperation)) return;
      statics.state = State::LoadingAdditional;
      statics.onLoadAdditionalScenes.Raise(this);
      return;
    case State::LoadingAdditional:
      if (StillRunning(statics.loadingOperation)) return;
      statics.state = State::WaitingForNextScreen;
      // Asked for only now, when the target scene has taken the empty one's place, so that the
      // picture shows the new scene.
      RequestPhotograph();
      statics.onWaitForNextScreen.Raise(this);
      return;
    case State::WaitingForNextScreen: {
      std::shared_ptr<engine::Texture2D> photograph;
      Page* page = PageWithPhotograph(photograph);
      if (!page) return;
      animatedOutToken = page->OnAnimatedOut.Add(this, &FarmLoader::OnAnimatedOut);
      page->StartTurningPage(std::move(photograph), false);
      statics.onLoadSequenceComplete.Raise(this);
      engine::StoredSettings::Save();
      statics.state = State::AnimatingOut;
      return;
    }
    default:
      return;
  }
}

void FarmLoader::OnAnimatedIn() {
  FarmLoaderStatics& statics = Statics();
  // TakePhotograph accepts whatever lies in the slot, so the old scene's picture must leave before
  // the new one is requested.
  statics.texture.reset();
  // Running tweens end here, before the load below takes the old scene's objects away.
  engine::Tweens::KillAll(false);
  statics.state = State::LoadingEmpty;
  if (Page* page = turningPage.Get()) page->OnAnimatedIn.Remove(animatedInToken);
  // The shell's services leave the old scene before anyone else hears of it.
  Helper::OnLoaderAnimatedIn();
  if (MinigameSoundPlayer* sounds = MinigameSoundPlayer::Instance()) sounds->OnLoadAnimationInComplete();
  if (HomeButton* button = HomeButton::ExistingInstance()) button->OnAnimatedIn();
  statics.onLoadAnimationInComplete.Raise(this);
  // Chosen from the target's name, so the new music is requested before its scene is loaded.
  MusicPlayer::PlayMusic(MusicFor(statics.nextScene));
  // Single replaces the old scene, so it is gone before LoadingEmpty starts loading the target.
  statics.loadingOperation =
      engine::World::Current().Scenes().LoadSceneAsync(Settings::EmptyScene, engine::LoadSceneMode::Single);
}

void FarmLoader::OnAnimatedOut() {
  FarmLoaderStatics& statics = Statics();
  statics.loading = false;
  statics.texture.reset();
  if (Page* page = turningPage.Get()) page->OnAnimatedOut.Remove(animatedOutToken);
  statics.onLoadAnimationOutComplete.Raise(this);
  statics.state = State::Idle;
  // Having been kept across loads, the loader must remove itself; the next LoadScene brings a new
  // one with the loader scene.
  engine::Object::Destroy(GetSceneObject());
}

}  // namespace farm
