#pragma once
#include <string>

namespace QZCommon {

// A plain, immediate scene load that replaces the current scenes.
class SceneLoader {
 public:
  static void LoadScene(const std::string& sceneName);
};

}  // namespace QZCommon
