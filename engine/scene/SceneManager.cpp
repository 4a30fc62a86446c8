/*
 * Keeps one record per scene and turns load and unload requests into built or destroyed object
 * trees. Requests are either carried out at once or queued in pending_, which ProcessPending works
 * through in order. Build makes the record, points the creation scene at it and fills it from a
 * registered builder or a JSON file, while Unload destroys the roots and drops the record. The
 * persistent scene and the hidden prototype scene have records too, flagged so that counts,
 * searches by name or index and unload requests pass over them. Scene is just a handle that asks
 * the current world's manager.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

SceneManager& Manager() { return World::Current().Scenes(); }


}  // namespace

bool Scene::IsValid() const { return handle != 0 && Manager().Find(handle) != nullptr; }
bool Scene::IsLoaded() const {
  const auto* r = Manager().Find(handle);
  return r && r->loaded;
}
std::string Scene::Name() const {
  const auto* r = Manager().Find(handle);
  return r ? r->name : std::string();
}
int Scene::BuildIndex() const {
  const auto* r = Manager().Find(handle);
  return r ? r->buildIndex : -1;
}
// Every world gets its scene manager from here; CMake keeps this object in every program.
extern "C" const bool EngineSceneManagerInstalled = [] {
  SceneHost::InstallMaker([](World& world) -> std::unique_ptr<SceneHost> { return std::make_unique<SceneManager>(world); });
  return true;
}();

std::vector<SceneObject*> Scene::GetRootObjects() const {
  if (!IsValid()) return {};
  return World::Current().RootsOf(handle);
}

SceneManager::SceneManager(World& world) : world_(world) {
  // Handles start at 1, so the three records here get 1, 2 and 3, and 0 stays free to mean no
  // scene.
  active_ = NewRecord("", false);  // the untitled scene a fresh world starts in
  persistent_ = NewRecord(kPersistentSceneName, true);
  prototype_ = NewRecord("", true);
  world_.GetResources().SetTemplateBuilder(
      [this](const Json& root, ReadContext& context, const std::string& path) { return BuildTemplate(root, context, path); });
}

SceneObject* SceneManager::BuildTemplate(const Json& root, ReadContext& context, const std::string& path) {
  // A template can be loaded in the middle of a scene build, so the creation scene is swapped and
  // later put back rather than cleared.
  const int previous = SetCreationScene(PrototypeScene());
  world_.BeginBuild();
  SceneObject* prototype = ObjectBuilder::Build(root, context, nullptr);
  if (prototype) {
    // Without an authored name the last part of the path is used: "Misc/Tile" gives "Tile".
    if (!root.contains("name")) prototype->SetName(std::filesystem::path(path).filename().string());
    ObjectBuilder::UseRoots(context, {prototype});
    context.RunDeferred();
  }
  world_.EndBuild();
  SetCreationScene(previous);
  return prototype;
}

SceneManager::~SceneManager() = default;

// Handles are not reused. Adding a record can move the others in memory, so a pointer from Find
// must not be kept across this call.
int SceneManager::NewRecord(const std::string& name, bool persistent) {
  const int handle = nextHandle_++;
  records_.push_back({handle, name, -1, true, persistent});
  return handle;
}

const SceneManager::Record* SceneManager::Find(int handle) const {
  for (const Record& r : records_) {
    if (r.handle == handle) return &r;
  }
  return nullptr;
}

const std::vector<std::string>& SceneManager::BuildList() {
  if (buildListRead_) return buildList_;
  // Set before reading, so a missing or malformed file is reported once and the list stays empty
  // until SetBuildList replaces it.
  buildListRead_ = true;
  const auto path = world_.Config().assetsDir / "scenes" / "build.json";
  auto text = Files::ReadAllText(path);
  if (!text) {
    Log::Warning("No build list at " + path.string());
    return buildList_;
  }
  Json json = ParseJsonOrDiscarded(text.value);
  if (json.is_discarded() || !json.contains("scenes") || !json["scenes"].is_array()) {
    Log::Error(path.string() + ": expected {\"scenes\": [names]}");
    return buildList_;
  }
  for (const Json& name : json["scenes"]) {
    if (name.is_string()) buildList_.push_back(name.get<std::string>());
  }
  return buildList_;
}

void SceneManager::SetBuildList(std::vector<std::string> names) {
  buildList_ = std::move(names);
  buildListRead_ = true;
}

int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = BuildList();
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  for (auto& [n, b] : builders_) {
    if (n == name) {
      b = std::move(builder);
      return;
    }
  }
  builders_.emplace_back(name, std::move(builder));
}

// The build list is not consulted: a registered builder or a scene file is enough.
bool SceneManager::SceneExists(const std::string& name) {
  for (auto& [n, b] : builders_) {
    if (n == name) return true;
  }
  std::error_code ec;
  return std::filesystem::exists(world_.Config().assetsDir / "scenes" / (name + ".json"), ec);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!SceneExists(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build list or does not exist");
    return false;
  }
  // Within a step the load is only queued, so true means accepted, not built.
  if (world_.InStep()) {
    pending_.push_back({nullptr, name, mode, false, 0, world_.GetClock().frameCount, true});
    return true;
  }
  Build(name, mode);
  return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: out of range");
    return false;
  }
  return LoadScene(list[buildIndex], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!SceneExists(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build list or does not exist");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({operation, name, mode, false, 0, world_.GetClock().frameCount, false});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: out of range");
    return nullptr;
  }
  return LoadSceneAsync(list[buildIndex], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  const Record* record = Find(scene.handle);
  if (!record || !record->loaded || record->persistent) {
    Log::Error("Scene to unload is invalid");
    return nullptr;
  }
  if (SceneCount() <= 1) {
    Log::Error("Unloading the last loaded scene " + record->name + " is not supported");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({operation, record->name, LoadSceneMode::Single, true, scene.handle,
                      world_.GetClock().frameCount, false});
  return operation;
}

void SceneManager::ProcessPending() {
  const int64_t frame = world_.GetClock().frameCount;
  // The queue is moved out first because building and unloading raise events whose handlers may
  // queue more requests.
  std::vector<Pending> work = std::move(pending_);
  pending_.clear();
  size_t i = 0;
  for (; i < work.size(); ++i) {
    Pending& p = work[i];
    // An asynchronous request made in frame 10 is left until frame 11. Stopping here, not
    // skipping, keeps the requests in order.
    if (!p.sync && p.requestedFrame >= frame) break;  // completes in a later frame
    if (p.unload) {
      Unload(p.handle);
      if (p.operation) p.operation->Finish();
      continue;
    }
    if (p.operation && !p.operation->AllowSceneActivation()) {
      // The held request stays at index i, so it goes back into the queue and is tried again on
      // the next call.
      p.operation->SetProgress(0.9f);
      break;  // later loads queue behind one held back
    }
    Build(p.name, p.mode);
    if (p.operation) p.operation->Finish();
  }
  // What was waiting stays ahead of anything queued while activating.
  std::vector<Pending> queued = std::move(pending_);
  // If A was held back with B behind it and C was queued meanwhile, the queue becomes A, B, C.
  pending_.assign(std::make_move_iterator(work.begin() + static_cast<std::ptrdiff_t>(i)),
                  std::make_move_iterator(work.end()));
  for (Pending& p : queued) pending_.push_back(std::move(p));
}

Scene SceneManager::Build(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Unload erases from records_, so the handles are collected before the first call.
    std::vector<int> loaded;
    for (const Record& r : records_) {
      if (r.loaded && !r.persistent) loaded.push_back(r.handle);
    }
    for (int handle : loaded) Unload(handle);
  }
  const int handle = NewRecord(name, false);
  for (Record& r : records_) {
    if (r.handle == handle) r.buildIndex = BuildIndexOf(name);
  }
  // Taken after the unloads: once no ordinary scene is left active_ is 0, so listeners of a Single
  // load then get an invalid previous scene.
  const Scene previous{active_};
  if (mode == LoadSceneMode::Single || active_ == 0 || !Find(active_)) {
    active_ = handle;
  }
  const int previousCreation = SetCreationScene(handle);
  world_.BeginBuild();
  bool built = false;
  for (auto& entry : builders_) {
    if (entry.first == name) {
      // Not a structured binding: clang 14 cannot capture one in a lambda.
      const Builder& builder = entry.second;
      GuardedCall("Building scene '" + name + "' threw", [&] { builder(Scene{handle}); });
      built = true;
      break;
    }
  }
  if (!built) {
    const auto path = world_.Config().assetsDir / "scenes" / (name + ".json");
    ReadContext context(path.string());
    auto text = Files::ReadAllText(path);
    if (!text) {
      context.Error("the scene file cannot be read");
    } else {
      Json json;
      std::string where;
      if (!ParseAuthoredJson(text.value, json, where)) {
        context.Error("the scene file is not valid JSON: " + where);
      } else {
        // The file is either a list of objects or an object with an "objects" list; without that
        // key the scene is empty.
        const Json* objects = &json;
        if (json.is_object()) {
          auto it = json.find("objects");
          static const Json empty = Json::array();
          objects = it == json.end() ? &empty : &*it;
          context.Push("objects");
        }
        auto roots = ObjectBuilder::BuildAll(*objects, context, nullptr);
        // References are resolved after the whole list is built, so one may point to an object
        // that comes later in the file.
        ObjectBuilder::UseRoots(context, world_.RootsOf(handle));
        context.RunDeferred();
      }
    }
  }
  // Restored before EndBuild, so a root object created during that call goes to the earlier
  // creation scene, or to the active scene if there was none.
  SetCreationScene(previousCreation);
  world_.EndBuild();
  // Raised even if the file could not be read or parsed: the scene then counts as loaded but is
  // empty.
  SceneLoaded.Raise(Scene{handle}, mode);
  if (previous.handle != active_) ActiveSceneChanged.Raise(previous, Scene{active_});
  return Scene{handle};
}

void SceneManager::Unload(int handle) {
  auto it = std::find_if(records_.begin(), records_.end(), [handle](const Record& r) { return r.handle == handle; });
  if (it == records_.end() || !it->loaded) return;
  // Destroying one root may take others with it or change the list, so handles are collected first
  // and resolved one at a time.
  std::vector<ObjectHandle> roots;
  for (SceneObject* root : world_.RootsOf(handle)) roots.push_back(root->Handle());
  for (ObjectHandle h : roots) {
    if (auto* object = static_cast<SceneObject*>(Object::Resolve(h))) world_.DestroyNow(object);
  }
  // Should the destruction change records_, the earlier iterator would no longer be valid, so the
  // record is looked up again.
  it = std::find_if(records_.begin(), records_.end(), [handle](const Record& r) { return r.handle == handle; });
  it->loaded = false;
  Scene scene{handle};
  // The record is still there when this is raised, so listeners can read its name, though IsLoaded
  // is already false.
  SceneUnloaded.Raise(scene);
  records_.erase(it);
  world_.roots_.erase(handle);
  if (active_ == handle) {
    // The first ordinary scene left in load order takes over, without raising ActiveSceneChanged.
    active_ = 0;
    for (const Record& r : records_) {
      if (r.loaded && !r.persistent) {
        active_ = r.handle;
        break;
      }
    }
  }
}

// Choosing the scene that is already active succeeds without an event.
bool SceneManager::SetActiveScene(Scene scene) {
  const Record* record = Find(scene.handle);
  if (!record || !record->loaded || record->persistent) return false;
  Scene previous{active_};
  active_ = scene.handle;
  if (previous.handle != active_) ActiveSceneChanged.Raise(previous, scene);
  return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) const {
  for (const Record& r : records_) {
    if (r.loaded && !r.persistent && r.name == name) return {r.handle};
  }
  return {};
}

Scene SceneManager::GetSceneByBuildIndex(int index) const {
  for (const Record& r : records_) {
    if (r.loaded && !r.persistent && r.buildIndex == index) return {r.handle};
  }
  return {};
}

// Counts only loaded ordinary scenes: with handles 1 (untitled), 2 (persistent), 3 (prototypes)
// and an added 4, index 1 gives 4. An index out of range gives an invalid scene.
Scene SceneManager::GetSceneAt(int index) const {
  int i = 0;
  for (const Record& r : records_) {
    if (!r.loaded || r.persistent) continue;
    if (i++ == index) return {r.handle};
  }
  return {};
}

int SceneManager::SceneCount() const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.loaded && !r.persistent; }));
}

Scene SceneManager::PersistentScene() { return {persistent_}; }

bool SceneManager::BootScene(const std::string& scene) {
  std::string first = scene;
  if (first.empty()) {
    const auto& list = BuildList();
    if (list.empty()) {
      Log::Error("The build list is empty: no scene to start");
      return false;
    }
    first = list.front();
  }
  if (!SceneExists(first)) {
    Log::Error("Scene '" + first + "' couldn't be loaded because it has not been added to the build list");
    return false;
  }
  return LoadScene(first, LoadSceneMode::Single);
}

// The prototype scene is left out, so searches in this order do not find template objects.
std::vector<int> SceneManager::SearchOrder() {
  std::vector<int> handles;
  for (int i = 0; i < SceneCount(); ++i) handles.push_back(GetSceneAt(i).handle);
  handles.push_back(PersistentScene().handle);
  return handles;
}

}  // namespace engine
