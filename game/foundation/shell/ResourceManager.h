#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace engine {
class SceneObject;
}

namespace farm {

// Templates and assets by id from the resource folder of their kind, each kept for the rest of
// the run once loaded. The cache is keyed by the id alone: the same id under two kinds gives
// whichever was loaded first.
class ResourceManager {
 public:
  // The resource folders.
  enum class ResourceTypes : int32_t { Misc = 0, Goods = 1, Collectibles = 2, Animals = 3, Svg = 4 };
  // "Misc", "Goods", "Collectibles", "Animals", "Svg"; empty for any other value.
  static std::string_view ResourceTypeName(ResourceTypes resourceType);

  // The cached object of the id, or else LoadObject.
  static engine::AnyResource GetObject(const std::string& objectNameId, ResourceTypes resourceType);
  // A template's prototype (clone it with Instantiate); null when nothing was found or the
  // resource is not a template, each with its warning.
  static engine::SceneObject* GetGameObject(const std::string& objectNameId, ResourceTypes resourceType);
  // Loads <search path><kind>/<id> and caches it under the id; a warning and none when missing.
  static engine::AnyResource LoadObject(const std::string& objectNameId, ResourceTypes resourceType);
  // Forgets every cached object and lets the engine drop assets nothing holds.
  static void ClearLoadedAssets();

  // Prefixed to every path; empty unless a host moves the resource folders.
  static const std::string& DefaultSearchPath();
  static void SetDefaultSearchPath(std::string path);
  static size_t LoadedObjectCount();
};

}  // namespace farm
