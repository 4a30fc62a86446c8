#pragma once
#include <string>

#include "engine/core/Event.h"

namespace farm {

// The minigame shell's road to the scene loader: whether a page turn runs, its out-complete
// event and the load requests. The shell goes through here only, so the loader can change
// behind it.
class MinigameLoader {
 public:
  static bool IsLoading();
  // Raised when the loader's page has turned away from the new scene.
  static engine::Event<>& OnLoadAnimationOutComplete();
  static void LoadScene(const std::string& sceneName);
  static void LoadFarmScreen() { LoadScene("FarmScreen"); }
  static void LoadMapScreen() { LoadScene("MapScreen"); }
  // The scene of the last request of this run; empty before one.
  static const std::string& LastRequestedScene();
  // The loader's own steps, for its stand-ins in this layer's tests.
  static void SetLoading(bool loading);
};

}  // namespace farm
