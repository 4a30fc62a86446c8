/*
 * Searches the current world scene by scene and root by root, and stops at the first object the
 * given test accepts. Names, paths and tags differ only in that test; FindAllWithTag rejects each
 * object on purpose so the walk does not stop early.
 */
#include "engine/scene/ObjectFinder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"

namespace engine {

template <class F>
SceneObject* ObjectFinder::FindInScenes(F&& match) {
  World& world = World::Current();
  for (int handle : world.SearchOrder()) {
    for (SceneObject* root : world.RootsOf(handle)) {
      SceneObject* found = nullptr;
      root->VisitSubtree(false, [&](SceneObject* o) {
        if (match(o)) found = o;
        return found == nullptr;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

SceneObject* ObjectFinder::Find(std::string_view name) {
  if (name.find('/') == std::string_view::npos) {
    return FindInScenes([name](SceneObject* o) { return o->Name() == name; });
  }
  bool rooted = name.front() == '/';
  // "/A/B/C" must start at a root named A, while "A/B/C" may start at an A of any depth.
  std::string_view path = rooted ? name.substr(1) : name;
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = path.substr(slash + 1);
  SceneObject* found = nullptr;
  FindInScenes([&](SceneObject* o) {
    if (o->Name() != head || (rooted && o->Parent())) return false;
    Transform* t = o->GetTransform()->Find(rest);
    // The target is reached through Transform::Find rather than the walk, so its active state is
    // tested here; on failure the search goes on.
    if (!t || !t->GetSceneObject()->ActiveInHierarchy()) return false;
    found = t->GetSceneObject();
    return true;
  });
  return found;
}

SceneObject* ObjectFinder::FindWithTag(std::string_view tag) {
  return FindInScenes([tag](SceneObject* o) { return o->Tag() == tag; });
}

std::vector<SceneObject*> ObjectFinder::FindAllWithTag(std::string_view tag) {
  std::vector<SceneObject*> result;
  FindInScenes([&](SceneObject* o) {
    if (o->Tag() == tag) result.push_back(o);
    return false;
  });
  return result;
}

}  // namespace engine
