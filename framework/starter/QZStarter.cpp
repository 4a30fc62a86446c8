/*
 * Runs the splash from intro to unload. Awake registers the instance in a world service and starts
 * the platform steps, whose event leads to the intro or, with a deep link stored, straight past
 * it. The end of the intro starts the additive load of the next scene, and state turns Idle once
 * that is done. Release may be called earlier, since its routine waits for Idle before it fades,
 * raises its events and unloads the splash scene. The shared record outlives the component, so the
 * last step can run without it.
 */
#include "framework/starter/QZStarter.h"

#include "framework/starter/QZStarterLogHelper.h"
#include "framework/root/deeplinks/QZDeepLinker.h"

namespace QZ::Starter {

QZStarter::Shared& QZStarter::Current() { return engine::World::Current().Service<Shared>(); }

QZStarter* QZStarter::Instance() {
  // Neither lookup creates anything, so asking for the splash without a world or a shared record
  // just gives null.
  engine::World* world = engine::World::TryCurrent();
  if (!world) return nullptr;
  Shared* shared = world->FindService<Shared>();
  return shared ? shared->instance.Get() : nullptr;
}

engine::Event<>& QZStarter::onReleaseComplete() { return Current().onReleaseComplete; }

void QZStarter::Awake() {
  // A second splash (its scene opened again) leaves the first one in charge.
  if (Instance()) return;
  QZStarterLogHelper::Log("Initializing.");
  Current().instance = this;
  // Marks the component that registered itself; a second splash keeps this false, so its OnDestroy
  // leaves the shared record alone.
  isInstance = true;
  if (engine::SceneObject* events = eventSystem.Get()) engine::World::Current().DontDestroyOnLoad(events);
  state = QZStarterState::Busy;
  if (QZStarterPlayer* intro = player.Get()) {
    intro->Initialize();
    Listen(intro->OnComplete, [this] { HandleIntroComplete(); });
  }
  QZStarterLogHelper::Log("Starting build platform specification.");
  QZStarterBuildPlatformSpecification* specification = buildPlatformSpecification.Get();
  if (!specification) {
    HandlePostSteps();
    return;
  }
  // Subscribed before Initialize, which raises this event before it returns; the other order would
  // miss it and the intro would never start.
  Listen(specification->OnProcessBuildPlatformPostSteps, [this] { HandlePostSteps(); });
  specification->Initialize();
}

void QZStarter::OnDestroy() {
  if (!isInstance) return;
  if (Shared* shared = engine::World::Current().FindService<Shared>(); shared && shared->instance.Get() == this)
    shared->instance = nullptr;
}

void QZStarter::HandlePostSteps() {
  if (Base::DeepLinks::QZDeepLinker::HasAccessPointData()) {
    QZStarterLogHelper::Log("Skipping intro video due to deep links.");
    HandleIntroComplete();
    return;
  }
  QZStarterLogHelper::Log("Playing intro video.");
  if (QZStarterPlayer* intro = player.Get()) intro->Play();
  else HandleIntroComplete();
}

void QZStarter::HandleIntroComplete() {
  // The intro ends once; a late second ending (the logo after an interrupted video) is ignored.
  if (introCompleted) return;
  introCompleted = true;
  if (engine::AudioListener* listener = audioListener.Get()) listener->SetEnabled(false);
  StartRoutine(LoadNextScene());
}

engine::Routine QZStarter::LoadNextScene() {
  QZStarterLogHelper::Log("Loading the next scene.");
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  // The next scene is the one right after the splash in the build list: with the splash at index
  // 0, it loads index 1.
  const int next = scenes.BuildIndexOf(SceneName) + 1;
  auto load = scenes.LoadSceneAsync(next, engine::LoadSceneMode::Additive);
  if (!load) {
    QZStarterLogHelper::LogError("There is no scene after the splash in the build list.");
    co_return;
  }
  while (!load->IsDone()) co_await engine::NextFrame();
  // This is the state ReleaseRoutine polls for, so a release asked for during the load goes on
  // from here.
  state = QZStarterState::Idle;
  QZStarterLogHelper::Log("Loading completed. Waiting to be released.");
}

void QZStarter::Release() {
  if (isReleasePending) {
    QZStarterLogHelper::Log("Release is already pending.");
    return;
  }
  QZStarterLogHelper::Log("Trying to release.");
  // Never reset, so at most one release routine runs per splash.
  isReleasePending = true;
  StartRoutine(ReleaseRoutine());
}

engine::Routine QZStarter::ReleaseRoutine() {
  while (state != QZStarterState::Idle) co_await engine::NextFrame();
  QZStarterLogHelper::Log("Releasing.");
  state = QZStarterState::Releasing;
  backgroundFaded = false;
  if (QZStarterFader* background = backgroundFader.Get()) {
    // The fade ends 1.6 seconds later, so the callback holds a Ref and checks it instead of
    // relying on a raw pointer to this.
    engine::Ref<QZStarter> self(this);
    background->FadeOut(ReleaseFadeDuration, [self] {
      if (QZStarter* splash = self.Get()) splash->backgroundFaded = true;
    });
  } else {
    backgroundFaded = true;
  }
  OnReleaseStart.Raise();
  while (!backgroundFaded) co_await engine::NextFrame();
  QZStarterLogHelper::Log("Background fade out complete.");
  engine::World& world = engine::World::Current();
  Shared& shared = Current();
  world.Scenes().SceneUnloaded.Remove(shared.unloaded);
  // The handler is static and its token sits in the shared record, because this component belongs
  // to the scene being unloaded. Removing the old token first keeps the handler from being
  // registered twice.
  shared.unloaded = world.Scenes().SceneUnloaded.Add(&QZStarter::HandleSceneUnloaded);
  world.Scenes().UnloadSceneAsync(SceneName);
}

void QZStarter::HandleSceneUnloaded(engine::Scene scene) {
  // Unloads of other scenes arrive here too and must leave the subscription in place.
  if (scene.Name() != SceneName) return;
  engine::World& world = engine::World::Current();
  Shared& shared = Current();
  world.Scenes().SceneUnloaded.Remove(shared.unloaded);
  shared.unloaded = {};
  QZStarterLogHelper::Log("Release complete.");
  if (shared.released) return;
  // Set before raising, so a subscriber that causes another splash unload cannot make the event
  // fire again.
  shared.released = true;
  if (shared.onReleaseComplete.Empty()) return;
  shared.onReleaseComplete.Raise();
  shared.onReleaseComplete.Clear();
}

}  // namespace QZ::Starter
