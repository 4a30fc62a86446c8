/*
 * Drives one world: its clock, its objects and the callbacks of their components. Step advances
 * the clock and runs the hooks and passes in a fixed order; waking a component puts it in the
 * lists those passes walk, and destroying it leaves null slots there until the frame ends.
 * Callbacks may create or destroy other objects at almost any point, so lists are walked by index
 * and objects are found again through handles after a callback. inStep_ marks a running frame and
 * decides whether a destroy without delay waits for its end.
 */
#include "engine/loop/World.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/HookOverrides.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/MemoryPolicy.h"
#include "engine/serial/DateTime.h"

namespace engine {
namespace {

World* g_current = nullptr;

// A function-local static is built on first use, so a hook can be added even while other files'
// globals are still being initialized.
std::vector<std::function<void(World&)>>& StartupHooks() {
  static std::vector<std::function<void(World&)>> hooks;
  return hooks;
}

std::filesystem::path MakeTempDataDir() {
  std::random_device device;
  auto base = std::filesystem::temp_directory_path() / "farm-world";
  std::error_code ec;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / std::to_string(device());
    // create_directories returns true when it made the directory, so a name already in use leads
    // to another draw.
    if (std::filesystem::create_directories(dir, ec)) return dir;
  }
  return base;
}

}  // namespace

std::filesystem::path DefaultAssetsDir() { return FARM_DEFAULT_ASSETS_DIR; }

World::World(WorldConfig config) : config_(std::move(config)), random_(config_.seed) {
  if (g_current) Log::Error("A second World was created while one is alive; the newest becomes current");
  g_current = this;
  SetCurrent(this);
  KeepFreedMemoryForReuse();
  // A fresh run starts on the real calendar, whatever an earlier run set.
  DateTime::ResetClock();
  DateTime::ResetLocalOffset();
  if (config_.dataDir.empty()) {
    dataDir_ = MakeTempDataDir();
    // Just a directory made here is removed by the destructor; a configured one stays on disk.
    ownsDataDir_ = true;
  } else {
    dataDir_ = config_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
  }
  routines_ = std::make_unique<RoutineScheduler>(clock_);
  resources_ = std::make_unique<Resources>(config_.assetsDir / "resources", config_.resourcesOverlay);
  // Made last, so the maker receives a world that already has its clock, routines and resources.
  scenes_ = SceneHost::Make(*this);
}

World::~World() {
  // Objects go first (their OnDisable/OnDestroy may still talk to services), then services.
  // By handle: what goes first may destroy a later root from its OnDisable/OnDestroy.
  std::vector<ObjectHandle> roots;
  for (auto& [scene, list] : roots_) {
    for (SceneObject* root : list) roots.push_back(root->Handle());
  }
  for (ObjectHandle handle : roots) {
    if (auto* root = dynamic_cast<SceneObject*>(Object::Resolve(handle))) DestroyObjectTree(root);
  }
  roots_.clear();
  objects_.clear();
  routines_.reset();
  // Newest first; a service's destructor may still look up the older ones.
  while (!services_.empty()) {
    std::unique_ptr<WorldService> service = std::move(services_.back());
    services_.pop_back();
    // Index entries hold positions in services_. With three services, taking the newest leaves a
    // size of 2, so the entry for position 2 goes before the destructor runs and a lookup can't
    // reach a dead service.
    std::erase_if(serviceIndex_, [this](const auto& entry) { return entry.second >= services_.size(); });
    service.reset();
  }
  serviceIndex_.clear();
  scenes_.reset();
  resources_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  // Destroying an older world leaves a newer one current.
  if (g_current == this) {
    g_current = nullptr;
    SetCurrent(nullptr);
  }
}

World& World::Current() {
  if (!g_current) {
    Log::Error("No World is alive");
    std::abort();
  }
  return *g_current;
}

World* World::TryCurrent() { return g_current; }

std::string World::Setting(const std::string& key, const std::string& fallback) const {
  auto it = config_.settings.find(key);
  return it == config_.settings.end() ? fallback : it->second;
}

void World::AddStartupHook(std::function<void(World&)> hook) { StartupHooks().push_back(std::move(hook)); }
void World::ClearStartupHooks() { StartupHooks().clear(); }

bool World::Boot(const std::string& scene) {
  for (auto& hook : StartupHooks()) hook(*this);
  return scenes_->BootScene(scene);
}

// ---- frame ----

void World::Step(double dt) {
  if (inStep_) {
    Log::Error("World::Step called from inside a frame");
    return;
  }
  // Time never runs backwards: a negative step counts as 0, and the frame still runs.
  if (dt < 0) dt = 0;
  PaceToWallClock(dt);
  inStep_ = true;
  clock_.frameCount++;
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  clock_.realtimeSinceStartup += dt;
  // The cap comes before the scale, and game time alone feels either: a dt of 0.5 with a maximum
  // of 0.1 and a scale of 2 adds 0.2 to time but 0.5 to unscaledTime.
  clock_.deltaTime = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  RunHooks(FramePhase::EarlyUpdate);                // 1
  RunFixedSteps();                                  // 2
  // Runs after the fixed steps and before Update, so a newly started component gets its first
  // Update in this frame and its first FixedUpdate in a later one.
  RunStarts();                                      // 3
  RunPass<&Component::Update>(kUpdatePass, "Update");
  routines_->RunFrame();                            // 4
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Animation);                  // 5
  RunPass<&Component::LateUpdate>(kLateUpdatePass, "LateUpdate");  // 6
  RunHooks(FramePhase::Render);                     // 7
  routines_->RunEndOfFrame();                       // 8
  // Destroys come after the end-of-frame routines, which may still use the objects, and before
  // scenes activate, so new scenes don't find them.
  RunDeferredDestroys();                            // 9
  scenes_->ProcessPending();
  RunHooks(FramePhase::PostFrame);
  // Slots may move here because no pass is walking the lists any more.
  CompactBehaviours();
  inStep_ = false;
}

void World::PaceToWallClock(double dt) {
  auto now = std::chrono::steady_clock::now();
  bool pace = false;
  for (auto& [token, check] : pacingChecks_) {
    if (check && check()) {
      pace = true;
      break;
    }
  }
  if (pace && hasLastWallStep_) {
    auto due = lastWallStep_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(dt));
    if (now < due) {
      std::this_thread::sleep_until(due);
      // The planned time is kept instead of the real wake-up time, so small oversleeps don't add
      // up over many frames.
      now = due;
    }
  }
  // A late frame becomes the new starting point, so lost time isn't made up by rushing the frames
  // after it.
  lastWallStep_ = now;
  hasLastWallStep_ = true;
}

void World::RunFixedSteps() {
  double& accumulator = fixedAccumulator_;
  accumulator += clock_.deltaTime;
  // A step of zero would keep the loop below from ending, so 0.02 stands in for it. The value is
  // read once: a change made in FixedUpdate counts from the next frame.
  const double step = clock_.fixedDeltaTime > 0 ? clock_.fixedDeltaTime : 0.02;
  clock_.inFixedTimeStep = true;
  // What is left over carries into the next frame: with a step of 0.02, a deltaTime of 0.05 runs
  // two steps and leaves 0.01. The tolerance keeps rounding from pushing a due step into the next
  // frame.
  while (accumulator >= step - 1e-9) {
    accumulator -= step;
    clock_.fixedTime += step;
    RunPass<&Component::FixedUpdate>(kFixedUpdatePass, "FixedUpdate");
    RunHooks(FramePhase::Physics);
  }
  clock_.inFixedTimeStep = false;
}

void World::RunStarts() {
  // Components that cannot start yet (disabled) wait in the queue.
  std::vector<ObjectHandle> waiting;
  // The size is read again each round, so a component queued by another's Start is started in this
  // same frame.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    auto* component = static_cast<Component*>(Object::Resolve(startQueue_[i]));
    if (!component || component->started_) continue;
    if (!component->IsActiveAndEnabled()) {
      waiting.push_back(startQueue_[i]);
      continue;
    }
    // Both flags change before the call, so nothing that Start does can queue the component a
    // second time.
    component->started_ = true;
    component->inStartQueue_ = false;
    Guard(component, "Start", [component] { component->Start(); });
  }
  startQueue_.swap(waiting);
  // The flag has to match membership in the queue, or enabling a waiting component would list it
  // twice.
  for (ObjectHandle h : startQueue_) {
    if (auto* c = static_cast<Component*>(Object::Resolve(h))) c->inStartQueue_ = true;
  }
}

// Over the components whose class overrides the hook, listed before the pass began; one
// destroyed during the pass leaves a null slot, one listed during it waits for the next.
template <void (Component::*Hook)()>
void World::RunPass(int pass, const char* what) {
  std::vector<Component*>& list = passes_[pass];
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Checked at the moment of the visit, so a component disabled or deactivated earlier in the
    // same pass is skipped.
    if (!c || !c->started_ || !c->enabled_ || !c->ownerActive_) continue;
    Guard(c, what, [c] { (c->*Hook)(); });
  }
}

void World::RunHooks(FramePhase phase) {
  const int index = static_cast<int>(phase);
  auto& list = hooks_[index];
  phaseRunning_[index] = true;
  for (size_t i = 0; i < list.size(); ++i) {
    // Removal during the phase just marks a hook; erasing it would shift the list under this loop
    // and could destroy a function while it runs.
    if (list[i].removed) continue;
    GuardedCall("Frame hook threw", list[i].fn);
  }
  phaseRunning_[index] = false;
  std::erase_if(list, [](const Hook& h) { return h.removed; });
  // Hooks added while the phase ran were parked, since inserting them would have moved the running
  // one. They join now and first run when the phase comes round again, unless removed in the
  // meantime.
  auto added = std::move(addedHooks_[index]);
  addedHooks_[index].clear();
  for (Hook& hook : added) {
    if (!hook.removed) InsertHook(phase, std::move(hook));
  }
}

void World::InsertHook(FramePhase phase, Hook hook) {
  auto& list = hooks_[static_cast<int>(phase)];
  // Equal orders keep the sequence in which they were added: a new hook of order 0 in a list of
  // -100, 0, 1000 goes between 0 and 1000.
  auto it = std::upper_bound(list.begin(), list.end(), hook.order, [](int o, const Hook& h) { return o < h.order; });
  list.insert(it, std::move(hook));
}

int World::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
  // Hooks and pacing checks draw from one counter, so the same token isn't given to both.
  const int token = nextHookToken_++;
  const int index = static_cast<int>(phase);
  if (phaseRunning_[index]) addedHooks_[index].push_back(Hook{token, order, std::move(hook)});
  else InsertHook(phase, Hook{token, order, std::move(hook)});
  return token;
}

void World::RemoveFrameHook(int token) {
  // A token doesn't tell its phase, so all are searched. The bound is the number of FramePhase
  // values and has to grow with that enum.
  for (int index = 0; index < 6; ++index) {
    for (Hook& h : hooks_[index]) {
      if (h.token == token) h.removed = true;
    }
    for (Hook& h : addedHooks_[index]) {
      if (h.token == token) h.removed = true;
    }
    if (!phaseRunning_[index]) std::erase_if(hooks_[index], [](const Hook& h) { return h.removed; });
  }
}

int World::AddPacingCheck(std::function<bool()> check) {
  const int token = nextHookToken_++;
  pacingChecks_.emplace_back(token, std::move(check));
  return token;
}

void World::RemovePacingCheck(int token) {
  std::erase_if(pacingChecks_, [token](const auto& p) { return p.first == token; });
}

void World::CompactBehaviours() {
  if (!behavioursDirty_) return;
  std::erase(behaviours_, nullptr);
  // Moved components learn their new places: a list of A, null, C becomes A, C, and C's slot goes
  // from 2 to 1. UnlistBehaviour relies on these numbers being right.
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourSlot_ = i;
  for (int pass = 0; pass < kPassCount; ++pass) {
    std::vector<Component*>& list = passes_[pass];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->hookSlot_[pass] = static_cast<uint32_t>(i);
  }
  behavioursDirty_ = false;
}

namespace {
// Indexed by pass number, so its order has to match the values of kUpdatePass, kLateUpdatePass and
// kFixedUpdatePass.
constexpr uint8_t kPassHooks[] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};
}  // namespace

// Called as awoken_ turns true and before Awake runs, so a component destroyed in its own Awake
// can already be taken off the lists.
void World::ListBehaviour(Component* c) {
  c->behaviourSlot_ = behaviours_.size();
  behaviours_.push_back(c);
  // Decided by the class: a pass never visits a component whose class left its hook empty.
  const uint8_t hooks = OverriddenHooks(*c);
  for (int pass = 0; pass < kPassCount; ++pass) {
    if (!(hooks & kPassHooks[pass])) continue;
    c->hookSlot_[pass] = static_cast<uint32_t>(passes_[pass].size());
    passes_[pass].push_back(c);
  }
}

// Each listed component knows its slots, so taking a whole scene down is linear in it.
void World::UnlistBehaviour(Component* c) {
  // A component that was never listed, or was already taken off, doesn't match its slot and is
  // left alone.
  if (c->behaviourSlot_ >= behaviours_.size() || behaviours_[c->behaviourSlot_] != c) return;
  // The slot is cleared, not erased: a pass may be walking the list, and the other components'
  // slot numbers must stay true until CompactBehaviours.
  behaviours_[c->behaviourSlot_] = nullptr;
  c->behaviourSlot_ = static_cast<size_t>(-1);
  for (int pass = 0; pass < kPassCount; ++pass) {
    const uint32_t slot = c->hookSlot_[pass];
    if (slot < passes_[pass].size() && passes_[pass][slot] == c) passes_[pass][slot] = nullptr;
    c->hookSlot_[pass] = Component::kNoSlot;
  }
  behavioursDirty_ = true;
}

// ---- application events ----

void World::SetPaused(bool paused) {
  // Setting the same state again tells nobody, whereas SetFocused reports every call.
  if (paused_ == paused) return;
  paused_ = paused;
  // By slot, not over a copy: a handler may destroy another component, whose slot then reads null.
  for (size_t i = 0, count = behaviours_.size(); i < count; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_) Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  }
  OnPause.Raise(paused);
}

void World::SetFocused(bool focused) {
  for (size_t i = 0, count = behaviours_.size(); i < count; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_) Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
  }
  OnFocusChanged.Raise(focused);
}

void World::Quit() {
  if (quitRequested_) return;
  // Set before the handlers run, so a handler that calls Quit again returns at once instead of
  // starting a second round.
  quitRequested_ = true;
  for (size_t i = 0, count = behaviours_.size(); i < count; ++i) {
    Component* c = behaviours_[i];
    // Asks for awoken_ where pause and focus ask for started_: a component still waiting for its
    // Start hears about the quit too.
    if (c && c->awoken_) Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  OnQuitting.Raise();
}

// ---- objects ----

std::vector<SceneObject*>& World::RootsOf(int scene) { return roots_[scene]; }

int World::CreationScene() { return scenes_->CreationScene(); }

std::vector<int> World::SearchOrder() { return scenes_->SearchOrder(); }

RoutineHandle World::StartRoutine(Component* owner, Routine routine) { return routines_->Start(owner, std::move(routine)); }
void World::StopRoutine(RoutineHandle handle) { routines_->Stop(handle); }
void World::StopAllRoutines(const Component* owner) { routines_->StopAll(owner); }
void World::Invoke(Component* owner, std::string method, double delay, double repeatRate) {
  routines_->Invoke(owner, std::move(method), delay, repeatRate);
}
void World::CancelInvoke(const Component* owner, std::string_view method) { routines_->CancelInvoke(owner, method); }
bool World::IsInvoking(const Component* owner, std::string_view method) const {
  return routines_->IsInvoking(owner, method);
}

// The table owns the object and is keyed by its address. A new object starts as a root of the
// given scene, and inside a build it is noted so that EndBuild can wake it.
SceneObject* World::CreateObject(std::string name, int scene) {
  std::unique_ptr<SceneObject> owned(new SceneObject(static_cast<ObjectLifecycle&>(*this), std::move(name)));
  SceneObject* object = owned.get();
  objects_.emplace(object, std::move(owned));
  object->scene_ = scene;
  roots_[scene].push_back(object);
  ++objectCount_;
  if (buildDepth_ > 0) {
    object->inBuild_ = true;
    built_.push_back(object->Handle());
  }
  return object;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ == 0) return;
  // Builds nest, and only the outermost end wakes anything: after two BeginBuild calls the first
  // EndBuild brings the depth from 2 to 1 and returns.
  if (--buildDepth_ > 0) return;
  // A build writes authored poses past the transforms' setters.
  Transform::NotePosesChanged();
  // An object whose parent was built here too wakes with that parent's subtree; waking
  // every built object's own subtree again would cost depth times over on deep trees.
  std::vector<ObjectHandle> wake;
  std::vector<SceneObject*> built;
  for (ObjectHandle h : built_) {
    Object* object = Object::Resolve(h);
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    if (!sceneObject) {
      // A handle to something other than a scene object is a component that OnComponentAttached
      // put in the list.
      if (object) wake.push_back(h);
      continue;
    }
    built.push_back(sceneObject);
    const SceneObject* parent = sceneObject->Parent();
    if (!parent || !parent->inBuild_) wake.push_back(h);
  }
  // Cleared in a loop of its own, because the loop above reads the parents' flags and needs them
  // all still set.
  for (SceneObject* o : built) o->inBuild_ = false;
  // Emptied before any waking, so a build that an Awake begins and ends fills a list of its own.
  built_.clear();
  for (ObjectHandle h : wake) {
    Object* object = Object::Resolve(h);
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
      Awaken(sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object); component && !component->awoken_) {
      WakeAttached(component);
    }
  }
}

// Returns false when the component was destroyed by its own Awake or OnEnable, so the caller must
// not use the pointer then. During a build nothing is called yet and the answer is true.
bool World::OnComponentAttached(Component* component) {
  if (buildDepth_ == 0) return WakeAttached(component);
  // An object made in this build wakes whole at its end; one from outside (a persistent
  // manager, say) would never be walked, so its new component waits in the list itself.
  if (!component->owner_->inBuild_) built_.push_back(component->Handle());
  return true;
}

// Awake, OnEnable and a place in the start queue for one component, as it is added.
bool World::WakeAttached(Component* component) {
  // Awake or OnEnable may destroy the component or its object: only the handle is safe after them.
  const ObjectHandle handle = component->Handle();
  SceneObject* owner = component->owner_;
  // Nothing is lost by leaving early on an inactive object: awoken_ stays false, and Awaken calls
  // Awake once the object is activated.
  if (!owner->ActiveInHierarchy() || scenes_->IsPrototypeScene(owner->scene_)) return true;
  component->awoken_ = true;
  if (component->IsBehaviour()) ListBehaviour(component);
  Guard(component, "Awake", [component] { component->Awake(); });
  if (!Object::Resolve(handle)) return false;
  // Awake may have disabled the component, deactivated its object, or switched it off and on,
  // which already calls OnEnable; enableCalled_ keeps that from happening twice.
  if (component->enabled_ && !component->enableCalled_ && component->owner_->ActiveInHierarchy()) {
    component->enableCalled_ = true;
    Guard(component, "OnEnable", [component] { component->OnEnable(); });
    if (!Object::Resolve(handle)) return false;
  }
  // A disabled component is queued as well; RunStarts keeps it waiting until it is enabled.
  if (component->IsBehaviour() && !component->started_ && !component->inStartQueue_) {
    component->inStartQueue_ = true;
    startQueue_.push_back(handle);
  }
  return true;
}

// Awake and OnEnable for the active part of a tree, parents first.
void World::Awaken(SceneObject* root) {
  if (scenes_->IsPrototypeScene(root->scene_)) return;
  std::vector<ObjectHandle> order;
  root->VisitSubtree(false, [&order](SceneObject* o) {
    order.push_back(o->Handle());
    return true;
  });
  std::vector<ObjectHandle> components;
  // Handles were gathered before the first callback, so objects added to the tree by an Awake
  // aren't part of this walk.
  for (ObjectHandle h : order) {
    auto* object = static_cast<SceneObject*>(Object::Resolve(h));
    if (!object || !object->ActiveInHierarchy()) continue;
    components.clear();
    for (Component* c : object->components_) components.push_back(c->Handle());
    for (ObjectHandle ch : components) {
      // A callback may have destroyed this component, a sibling or the object itself.
      auto* c = static_cast<Component*>(Object::Resolve(ch));
      if (!c || !Object::Resolve(h) || !object->ActiveInHierarchy()) continue;
      // A component that woke earlier skips Awake and still gets OnEnable, which is what happens
      // when an object is activated again.
      if (!c->awoken_) {
        c->awoken_ = true;
        if (c->IsBehaviour()) ListBehaviour(c);
        Guard(c, "Awake", [c] { c->Awake(); });
        if (!Object::Resolve(ch)) continue;
      }
      if (c->enabled_ && !c->enableCalled_ && object->ActiveInHierarchy()) {
        c->enableCalled_ = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
        if (!Object::Resolve(ch)) continue;
      }
      if (c->IsBehaviour() && !c->started_ && !c->inStartQueue_) {
        c->inStartQueue_ = true;
        startQueue_.push_back(c->Handle());
      }
    }
  }
}

void World::OnObjectActivated(SceneObject* object) {
  if (buildDepth_ > 0) return;
  Awaken(object);
}

void World::DisableTree(SceneObject* root) {
  std::vector<ObjectHandle> order;
  root->VisitSubtree(true, [&order](SceneObject* o) {
    order.push_back(o->Handle());
    return true;
  });
  for (ObjectHandle h : order) {
    auto* object = static_cast<SceneObject*>(Object::Resolve(h));
    if (!object) continue;
    for (Component* c : std::vector<Component*>(object->components_)) {
      // Routines end with deactivation even if the component was disabled, but its delayed calls
      // stay scheduled; destroying the component cancels both.
      routines_->StopAll(c);
      // Pairs each OnDisable with an earlier OnEnable. awoken_ and started_ stay set, so
      // activating the object again repeats neither Awake nor Start.
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
}

void World::OnObjectDeactivated(SceneObject* object) { DisableTree(object); }

void World::OnComponentEnabledChanged(Component* c) {
  // Before Awake, or on an inactive object, the new value is simply kept; Awaken reads it when the
  // object becomes active.
  if (!c->awoken_ || !c->owner_->ActiveInHierarchy()) return;
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    const ObjectHandle handle = c->Handle();
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
    if (!Object::Resolve(handle)) return;
    if (c->IsBehaviour() && !c->started_ && !c->inStartQueue_) {
      c->inStartQueue_ = true;
      startQueue_.push_back(handle);
    }
  } else if (!c->enabled_ && c->enableCalled_) {
    // Disabling a component leaves its routines running, unlike deactivating its object.
    c->enableCalled_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void World::ScheduleDestroy(Object* object, float delay) {
  if (!object) return;
  // The mark is set at once for an immediate destroy, though the object itself lasts until
  // RunDeferredDestroys. A delayed one stays unmarked while it waits.
  if (delay <= 0) object->destroying_ = true;
  // Due in scaled game time: asked at time 10 with a delay of 0.5, it goes at the end of the first
  // frame whose time reaches 10.5, and a timeScale of 0 holds it back.
  pendingDestroys_.push_back({object->Handle(), clock_.time + std::max(0.0f, delay)});
  if (!inStep_ && delay <= 0) {
    // Outside a frame there is no end of frame to wait for.
    RunDeferredDestroys();
  }
}

void World::RunDeferredDestroys() {
  if (pendingDestroys_.empty()) return;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  // Sorted into two lists before anything is destroyed, because an OnDestroy may schedule more and
  // so add to pendingDestroys_. An object scheduled twice is found gone the second time.
  for (const PendingDestroy& p : pendingDestroys_) (p.at <= clock_.time + 1e-9 ? due : later).push_back(p);
  pendingDestroys_ = std::move(later);
  for (const PendingDestroy& p : due) {
    Object* object = Object::Resolve(p.handle);
    if (object) DestroyNow(object);
  }
}

void World::DestroyNow(Object* object) {
  if (!object) return;
  if (auto* scene = dynamic_cast<SceneObject*>(object)) {
    DestroyObjectTree(scene);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::Error("Can't destroy Transform component of '" + component->Name() +
                 "'. If you want to destroy the object, destroy the object instead.");
      // Takes back the mark that ScheduleDestroy set, since the Transform stays in use.
      component->destroying_ = false;
      return;
    }
    DestroyComponent(component);
  } else {
    Log::Warning("Destroy: '" + object->Name() + "' is not a scene object or component");
  }
}

// Routines and delayed calls go first, so none can reach the component afterwards. OnDestroy is
// called only if Awake was, and the lists drop the pointer before the owner removes the component.
void World::DestroyComponent(Component* c) {
  routines_->StopAll(c);
  routines_->CancelInvoke(c, {});
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  UnlistBehaviour(c);
  c->owner_->RemoveComponent(c);
}

void World::DestroyObjectTree(SceneObject* object) {
  if (!object) return;
  ObjectHandle handle = object->Handle();
  object->destroying_ = true;
  // Children first, so OnDestroy of a parent sees its children gone, as the engine does.
  while (object->transform_->ChildCount() > 0) {
    DestroyObjectTree(object->transform_->GetChild(object->transform_->ChildCount() - 1)->GetSceneObject());
    // A callback in the child's tree may have destroyed this object too, which would leave the
    // pointer dead.
    if (!Object::Resolve(handle)) return;
  }
  // Last added goes first, and every OnDisable comes before the first OnDestroy: components A, B,
  // C give OnDisable for C, B, A and then OnDestroy for C, B, A.
  std::vector<Component*> components(object->components_.rbegin(), object->components_.rend());
  for (Component* c : components) {
    routines_->StopAll(c);
    routines_->CancelInvoke(c, {});
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
  }
  for (Component* c : components) {
    if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  // Done after the callbacks and before the object is freed, so no pass list keeps a pointer to
  // its components.
  for (Component* c : object->components_) UnlistBehaviour(c);
  object->transform_->DetachFromParent();
  --objectCount_;
  // Out of the table first: what the object's components do as they go may destroy others.
  auto node = objects_.extract(object);
  node.mapped().reset();
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  if (object->Parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects");
    return;
  }
  const int persistent = scenes_->PersistentSceneHandle();
  // An object already moved is left as it is, so a second call doesn't list it twice among the
  // roots.
  if (object->scene_ == persistent) return;
  object->transform_->DetachFromParent();
  // Each object stores its own scene handle, so the whole subtree is changed while only the top
  // one is listed as a root.
  object->VisitSubtree(true, [&](SceneObject* o) {
    o->scene_ = persistent;
    return true;
  });
  roots_[persistent].push_back(object);
}

// Builds a line such as "Door.Update on 'Gate': message", with a question mark where there is no
// component or owner to name.
void World::LogCallbackException(Component* component, const char* what, const char* message) {
  std::string type = component ? component->GetTypeInfo().Name() : std::string("?");
  std::string name = component && component->owner_ ? component->owner_->Name() : std::string("?");
  Log::Exception(type + "." + what + " on '" + name + "': " + message);
}

}  // namespace engine
