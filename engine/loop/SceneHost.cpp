#include "engine/loop/SceneHost.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
SceneHost::Maker& InstalledMaker() {
  static SceneHost::Maker maker = nullptr;
  return maker;
}
}  // namespace

void SceneHost::InstallMaker(Maker maker) { InstalledMaker() = maker; }

std::unique_ptr<SceneHost> SceneHost::Make(World& world) {
  if (!InstalledMaker()) {
    // Only a program built without engine/scene gets here.
    Log::Error("No scene manager is installed");
    std::abort();
  }
  return InstalledMaker()(world);
}

}  // namespace engine
