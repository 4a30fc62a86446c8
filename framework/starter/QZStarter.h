#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "framework/starter/QZStarterBuildPlatformSpecification.h"
#include "framework/starter/QZStarterFader.h"
#include "framework/starter/QZStarterPlayer.h"

namespace QZ::Starter {

// The first scene's main piece: plays the intro, loads the game's first scene underneath, and
// waits until the framework releases it; then fades its background out and unloads its scene.
class QZStarter : public engine::Component {
  ENGINE_TYPE(QZStarter, engine::Component)

 public:
  enum class QZStarterState { Idle = 0, Busy = 1, Releasing = 2 };

  inline static const std::string SceneName = "QZStarter";
  static constexpr float ReleaseFadeDuration = 1.6f;

  static void Reflect(engine::Fields<QZStarter>& f) {
    f.Add("eventSystem", &QZStarter::eventSystem)
        .Add("audioListener", &QZStarter::audioListener)
        .Add("player", &QZStarter::player)
        .Add("backgroundFader", &QZStarter::backgroundFader)
        .Add("buildPlatformSpecification", &QZStarter::buildPlatformSpecification);
  }
  bool IsBehaviour() const override { return false; }

  engine::Ref<engine::SceneObject> eventSystem;
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<QZStarterPlayer> player;
  engine::Ref<QZStarterFader> backgroundFader;
  engine::Ref<QZStarterBuildPlatformSpecification> buildPlatformSpecification;

  static QZStarter* Instance();
  static bool IsPresent() { return Instance() != nullptr; }
  // Raised once, when the splash scene has gone; each subscriber hears it once, later ones never.
  static engine::Event<>& onReleaseComplete();

  bool IsReleasePending() const { return isReleasePending; }
  QZStarterState State() const { return state; }
  // Remembered at any time after creation and acted on once the next scene has loaded.
  void Release();

  engine::Event<> OnReleaseStart;

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Shared : engine::WorldService {
    engine::Ref<QZStarter> instance;
    engine::Event<> onReleaseComplete;
    engine::EventToken unloaded;
    bool released = false;
  };
  static Shared& Current();

  void HandlePostSteps();
  void HandleIntroComplete();
  engine::Routine LoadNextScene();
  engine::Routine ReleaseRoutine();
  static void HandleSceneUnloaded(engine::Scene scene);

  QZStarterState state = QZStarterState::Idle;
  bool isReleasePending = false;
  bool isInstance = false;
  bool introCompleted = false;
  bool backgroundFaded = false;
};

}  // namespace QZ::Starter
