#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/loop/AsyncOperation.h"
#include "engine/loop/SceneHost.h"

namespace engine {

class World;
class SceneObject;
class ReadContext;

enum class LoadSceneMode { Single, Additive };

// A handle to a loaded (or loading) scene; default-constructed is invalid.
struct Scene {
  int handle = 0;
  bool IsValid() const;
  bool IsLoaded() const;
  std::string Name() const;
  int BuildIndex() const;
  std::vector<SceneObject*> GetRootObjects() const;
  friend bool operator==(Scene, Scene) = default;
};

// Loads scenes from the build list (authored JSON) or from builders registered in code.
class SceneManager final : public SceneHost {
 public:
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
  using Builder = std::function<void(Scene)>;

  explicit SceneManager(World& world);
  ~SceneManager() override;

  // The build list: scene names in build order. Read from "scenes/build.json" unless set.
  const std::vector<std::string>& BuildList();
  void SetBuildList(std::vector<std::string> names);
  int BuildIndexOf(const std::string& name);
  int SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }
  // A scene built in code; takes precedence over a file of the same name.
  void RegisterScene(const std::string& name, Builder builder);
  bool SceneExists(const std::string& name);

  // Synchronous: immediate outside a frame, else at the end of the current frame.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Completes in a later frame; null when the scene does not exist.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

  Scene GetActiveScene() const { return {active_}; }
  bool SetActiveScene(Scene scene);
  Scene GetSceneByName(const std::string& name) const;
  Scene GetSceneByBuildIndex(int index) const;
  Scene GetSceneAt(int index) const;
  int SceneCount() const;  // loaded scenes, without the persistent one
  Scene PersistentScene();
  // Templates are kept as prototype trees in a hidden scene that never runs.
  int PrototypeScene() const { return prototype_; }
  bool IsPrototypeScene(int handle) const override { return handle == prototype_; }
  // Where SceneObject::Create puts new root objects: the scene being built, else the active one.
  int CreationScene() const override { return creationScene_ ? creationScene_ : active_; }
  // Sets the creation scene for a build; returns the previous one for restoring.
  int SetCreationScene(int handle) { return std::exchange(creationScene_, handle); }

  Event<Scene, LoadSceneMode> SceneLoaded;
  Event<Scene> SceneUnloaded;
  Event<Scene, Scene> ActiveSceneChanged;

  // Step 9 of the frame: activate finished loads and unloads.
  void ProcessPending() override;

  // The world's side (SceneHost).
  SceneManager& Manager() override { return *this; }
  bool BootScene(const std::string& scene) override;
  int PersistentSceneHandle() override { return persistent_; }
  std::vector<int> SearchOrder() override;

  // Internal to the scene handle.
  struct Record {
    int handle;
    std::string name;
    int buildIndex;
    bool loaded;
    bool persistent;
  };
  const Record* Find(int handle) const;

 private:
  struct Pending {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    LoadSceneMode mode;
    bool unload;
    int handle;  // for unloads
    int64_t requestedFrame;
    bool sync;
  };

  Scene Build(const std::string& name, LoadSceneMode mode);
  SceneObject* BuildTemplate(const Json& root, ReadContext& context, const std::string& path);
  void Unload(int handle);
  int NewRecord(const std::string& name, bool persistent);

  World& world_;
  std::vector<Record> records_;
  int nextHandle_ = 1;
  int active_ = 0;
  int persistent_ = 0;
  int prototype_ = 0;
  int creationScene_ = 0;
  bool buildListRead_ = false;
  std::vector<std::string> buildList_;
  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<Pending> pending_;
};

}  // namespace engine
