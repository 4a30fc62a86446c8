/*
 * Loads resources by kind and id and remembers them in a cache held by the world. GetObject
 * answers from the cache and falls back to LoadObject, which builds the path, loads and stores the
 * result; GetGameObject narrows that result to templates. Assets are kept alive by the cache,
 * whereas templates are only watched, so a cached template can vanish and is then loaded afresh.
 */
#include "game/foundation/shell/ResourceManager.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace farm {

namespace {

// One loaded object, held weakly where the engine owns it (a template's prototype).
struct LoadedObject {
  engine::Ref<engine::SceneObject> prototype;
  std::shared_ptr<engine::Asset> asset;
  // Tells an entry whose prototype has been unloaded from a plain asset, which never had one; both
  // show an empty prototype.
  bool isTemplate = false;
};

struct ResourceCache : engine::WorldService {
  std::string defaultSearchPath;
  std::map<std::string, LoadedObject, std::less<>> loadedObjects;
};

ResourceCache& Cache() { return engine::World::Current().Service<ResourceCache>(); }

engine::AnyResource ToAny(const LoadedObject& loaded) {
  engine::AnyResource resource;
  resource.prototype = loaded.prototype.Get();
  resource.asset = loaded.asset;
  return resource;
}

}  // namespace

std::string_view ResourceManager::ResourceTypeName(ResourceTypes resourceType) {
  switch (resourceType) {
    case ResourceTypes::Misc: return "Misc";
    case ResourceTypes::Goods: return "Goods";
    case ResourceTypes::Collectibles: return "Collectibles";
    case ResourceTypes::Animals: return "Animals";
    case ResourceTypes::Svg: return "Svg";
  }
  return {};
}

engine::AnyResource ResourceManager::GetObject(const std::string& objectNameId, ResourceTypes resourceType) {
  auto& cache = Cache();
  if (auto it = cache.loadedObjects.find(objectNameId); it != cache.loadedObjects.end()) {
    // A prototype the engine has since unloaded is loaded again.
    if (!it->second.isTemplate || it->second.prototype) return ToAny(it->second);
    // Dropped before reloading, so a failed load leaves no dead entry behind.
    cache.loadedObjects.erase(it);
  }
  return LoadObject(objectNameId, resourceType);
}

engine::SceneObject* ResourceManager::GetGameObject(const std::string& objectNameId, ResourceTypes resourceType) {
  engine::AnyResource resource = GetObject(objectNameId, resourceType);
  if (!resource) return nullptr;
  // A plain asset found under the id stays cached; only this request for a scene object fails.
  if (!resource.IsTemplate()) {
    engine::Log::Warning(objectNameId + " could not be converted to a Game Object. (ResourceManager)");
    return nullptr;
  }
  return resource.prototype;
}

// Does not consult the cache: a successful load replaces the entry for the id, and a failed one
// leaves it untouched.
engine::AnyResource ResourceManager::LoadObject(const std::string& objectNameId, ResourceTypes resourceType) {
  auto& cache = Cache();
  const std::string_view kind = ResourceTypeName(resourceType);
  engine::AnyResource resource;
  // An unknown kind has no folder, so it ends in the same warning as a missing id.
  if (!kind.empty()) {
    // No separator is added after the search path, so it must bring its own: "Shared/" with Goods
    // and "Jam" gives "Shared/Goods/Jam".
    const std::string path = cache.defaultSearchPath + std::string(kind) + "/" + objectNameId;
    engine::Resources& resources = engine::Resources::Get();
    // Asked first so that a missing id gives this warning alone.
    if (resources.KindOf(path) != engine::ResourceKind::None) resource = resources.LoadAny(path);
  }
  if (!resource) {
    engine::Log::Warning(objectNameId + " could not be found. Loading failed. (ResourceManager)");
    return resource;
  }
  LoadedObject loaded;
  loaded.isTemplate = resource.IsTemplate();
  loaded.prototype = resource.prototype;
  loaded.asset = resource.asset;
  cache.loadedObjects[objectNameId] = std::move(loaded);
  return resource;
}

void ResourceManager::ClearLoadedAssets() {
  // The cache must let go first; its shared pointers would otherwise keep the assets in use and
  // the engine could not unload them.
  Cache().loadedObjects.clear();
  engine::Resources::Get().UnloadUnusedAssets();
}

const std::string& ResourceManager::DefaultSearchPath() { return Cache().defaultSearchPath; }

// Affects later loads only; objects already cached are still returned from the old location until
// the cache is cleared.
void ResourceManager::SetDefaultSearchPath(std::string path) { Cache().defaultSearchPath = std::move(path); }

// Counts entries, including templates whose prototype has been unloaded but not asked for since.
size_t ResourceManager::LoadedObjectCount() { return Cache().loadedObjects.size(); }

}  // namespace farm
