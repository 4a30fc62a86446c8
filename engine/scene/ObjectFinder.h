#pragma once
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Active objects by name, path or tag across the loaded scenes (the persistent scene last).
class ObjectFinder {
 public:
  // An active object by name (or path "A/B/C") in any loaded scene.
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

 private:
  template <class F>
  static SceneObject* FindInScenes(F&& match);
};

}  // namespace engine
