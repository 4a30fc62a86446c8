#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FrameHookOrder.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/SceneHost.h"
#include "engine/math/Random.h"

namespace engine {

class Object;
class SceneObject;
class Component;
class SceneManager;
class Resources;
class RoutineScheduler;

// The checkout's assets folder; defined in one source so the path stays out of every other
// compile line (and the compiler cache hits across checkouts).
std::filesystem::path DefaultAssetsDir();

struct WorldConfig {
  std::filesystem::path assetsDir = DefaultAssetsDir();
  std::filesystem::path resourcesOverlay;  // files here replace shipped resources of the same path
  std::filesystem::path dataDir;           // persistent data folder; empty = a fresh temporary folder
  uint32_t seed = 0;
  // Free-form host settings ("language", "platform", "screen" ...), read by services.
  std::map<std::string, std::string> settings;
};

// A service owned by a world: created on first use, destroyed with the world in
// reverse order of creation. Static facades of the system keep their state here,
// so each world is a fresh application start.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

// Owns everything of one run: objects, scenes, clock, routines and services. Its object
// lifecycle is private: objects and components reach it through ObjectLifecycle.
class World : private ObjectLifecycle {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  const WorldConfig& Config() const { return config_; }
  std::string Setting(const std::string& key, const std::string& fallback = {}) const;
  const std::filesystem::path& DataDir() const { return dataDir_; }

  // Runs the start-up hooks and loads the first scene of the build list (or `scene`).
  bool Boot(const std::string& scene = {});

  // One frame of `dt` unscaled seconds, in the documented frame order.
  void Step(double dt);
  bool InStep() const { return inStep_; }

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  Random& GetRandom() { return random_; }
  SceneManager& Scenes() { return scenes_->Manager(); }
  Resources& GetResources() { return *resources_; }
  RoutineScheduler& Routines() { return *routines_; }

  template <class S>
  S& Service() {
    auto it = serviceIndex_.find(typeid(S));
    if (it != serviceIndex_.end()) return static_cast<S&>(*services_[it->second]);
    auto service = std::make_unique<S>();
    S& ref = *service;
    serviceIndex_[typeid(S)] = services_.size();
    services_.push_back(std::move(service));
    return ref;
  }
  template <class S>
  S* FindService() {
    auto it = serviceIndex_.find(typeid(S));
    return it == serviceIndex_.end() ? nullptr : static_cast<S*>(services_[it->second].get());
  }

  // Frame hooks run in `phase`, lower order first. Returns a token for RemoveFrameHook.
  int AddFrameHook(FramePhase phase, int order, std::function<void()> hook);
  // The engine's and framework's own hooks take their place from the frame hook table.
  int AddFrameHook(FrameHook which, std::function<void()> hook) {
    const FrameHookSlot& slot = SlotOf(which);
    return AddFrameHook(slot.phase, slot.order, std::move(hook));
  }
  void RemoveFrameHook(int token);
  // While any check answers true, Step never runs ahead of the wall clock.
  int AddPacingCheck(std::function<bool()> check);
  void RemovePacingCheck(int token);

  // Start-up hooks run by Boot before the first scene loads; registered by the host.
  static void AddStartupHook(std::function<void(World&)> hook);
  static void ClearStartupHooks();

  // Application events.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  Event<bool> OnPause;
  Event<bool> OnFocusChanged;
  Event<> OnQuitting;

  // Objects.
  SceneObject* CreateObject(std::string name, int scene) override;
  void ScheduleDestroy(Object* object, float delay) override;
  void DestroyNow(Object* object) override;
  void DontDestroyOnLoad(SceneObject* object);
  size_t ObjectCount() const { return objectCount_; }

  // Runs a component callback, logging anything it throws.
  template <class F>
  void Guard(Component* component, const char* what, F&& call);
  void LogCallbackException(Component* component, const char* what, const char* message) override;

 private:
  friend class SceneManager;
  friend class ObjectFinder;
  friend struct Scene;

  // The object lifecycle (ObjectLifecycle).
  int CreationScene() override;
  void BeginBuild() override;
  void EndBuild() override;
  bool OnComponentAttached(Component* component) override;
  void OnObjectActivated(SceneObject* object) override;
  void OnObjectDeactivated(SceneObject* object) override;
  void OnComponentEnabledChanged(Component* component) override;
  std::vector<SceneObject*>& RootsOf(int scene) override;
  RoutineHandle StartRoutine(Component* owner, Routine routine) override;
  void StopRoutine(RoutineHandle handle) override;
  void StopAllRoutines(const Component* owner) override;
  void Invoke(Component* owner, std::string method, double delay, double repeatRate) override;
  void CancelInvoke(const Component* owner, std::string_view method) override;
  bool IsInvoking(const Component* owner, std::string_view method) const override;
  std::vector<int> SearchOrder() override;

  void RunFixedSteps();
  void RunStarts();
  template <void (Component::*Hook)()>
  void RunPass(int pass, const char* what);
  void RunHooks(FramePhase phase);
  void RunDeferredDestroys();
  void ProcessDestroy(SceneObject* object);
  void DestroyObjectTree(SceneObject* object);
  void DestroyComponent(Component* component);
  void Awaken(SceneObject* root);
  bool WakeAttached(Component* component);
  void DisableTree(SceneObject* root);
  void CompactBehaviours();
  void ListBehaviour(Component* component);
  void UnlistBehaviour(Component* component);
  void PaceToWallClock(double dt);
  void RunTimers();

  struct Hook {
    int token;
    int order;
    std::function<void()> fn;
    bool removed = false;
  };
  void InsertHook(FramePhase phase, Hook hook);
  struct PendingDestroy {
    ObjectHandle handle;
    double at;
  };

  WorldConfig config_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  Clock clock_;
  double fixedAccumulator_ = 0;  // scaled time not yet covered by fixed steps
  Random random_;
  bool inStep_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  int buildDepth_ = 0;
  // What the running build bracket made or touched, in order: objects created in it and
  // components added in it to objects from outside it. EndBuild wakes them.
  std::vector<ObjectHandle> built_;
  size_t objectCount_ = 0;
  std::unordered_map<int, std::vector<SceneObject*>> roots_;
  // Every live object; the roots and each transform's children only point into it.
  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;

  // Every awake behaviour, in the order it woke (pause, focus and quit go to all of them), and
  // per pass only those whose class overrides its hook, in the same order.
  std::vector<Component*> behaviours_;
  static constexpr int kUpdatePass = 0, kLateUpdatePass = 1, kFixedUpdatePass = 2, kPassCount = 3;
  std::vector<Component*> passes_[kPassCount];
  bool behavioursDirty_ = false;
  std::vector<ObjectHandle> startQueue_;
  std::vector<PendingDestroy> pendingDestroys_;

  std::vector<Hook> hooks_[6];
  // Hooks added while their phase runs join it after the loop, so the running one never moves.
  std::vector<Hook> addedHooks_[6];
  bool phaseRunning_[6] = {};
  int nextHookToken_ = 1;
  std::vector<std::pair<int, std::function<bool()>>> pacingChecks_;
  std::chrono::steady_clock::time_point lastWallStep_;
  bool hasLastWallStep_ = false;

  std::unique_ptr<SceneHost> scenes_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::unique_ptr<WorldService>> services_;
  std::unordered_map<std::type_index, size_t> serviceIndex_;
};

template <class F>
void World::Guard(Component* component, const char* what, F&& call) {
  GuardedCall(std::forward<F>(call),
              [&](const std::string& message) { LogCallbackException(component, what, message.c_str()); });
}

}  // namespace engine
