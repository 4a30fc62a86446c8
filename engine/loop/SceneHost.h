#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class SceneManager;

// The world's face of its scene manager. The manager lives above the loop (engine/scene) and
// installs how one is made, so the world drives scenes without knowing their code.
class SceneHost {
 public:
  using Maker = std::unique_ptr<SceneHost> (*)(World& world);
  // Installed once by the scene manager; every world made afterwards gets a manager from it.
  static void InstallMaker(Maker maker);
  static std::unique_ptr<SceneHost> Make(World& world);

  virtual ~SceneHost() = default;
  virtual SceneManager& Manager() = 0;
  // Loads `scene`, or the first of the build list; false (and logged) when there is none.
  virtual bool BootScene(const std::string& scene) = 0;
  // Finished asynchronous loads activate, queued loads run (end of frame).
  virtual void ProcessPending() = 0;
  virtual bool IsPrototypeScene(int handle) const = 0;
  virtual int PersistentSceneHandle() = 0;
  virtual int CreationScene() const = 0;
  // Handles of the loaded scenes in search order (the persistent scene last).
  virtual std::vector<int> SearchOrder() = 0;
};

}  // namespace engine
