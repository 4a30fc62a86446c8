#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Fields.h"

namespace engine {

class SceneObject;

// What a resource path holds, judged by its file alone.
enum class ResourceKind { None, Template, Asset };

// A resource loaded without naming its type: a template's prototype, or else the file as a text asset.
struct AnyResource {
  SceneObject* prototype = nullptr;
  std::shared_ptr<Asset> asset;
  bool IsTemplate() const { return prototype != nullptr; }
  explicit operator bool() const { return prototype != nullptr || asset != nullptr; }
};

// The world's resources by path under assets/resources (e.g. "Goods/BreadVisualizer"),
// with an optional overlay folder whose files replace shipped ones of the same path.
// A missing path gives none and a warning.
class Resources {
 public:
  Resources(std::filesystem::path root, std::filesystem::path overlay);
  ~Resources();

  // Builds a template's prototype from its JSON (`root` inside the file at `path`). Scenes own the
  // prototype scene and the object builder, so the scene manager installs this.
  using TemplateBuilder = std::function<SceneObject*(const Json& root, ReadContext& context, const std::string& path)>;
  void SetTemplateBuilder(TemplateBuilder builder) { templateBuilder_ = std::move(builder); }

  // Static access through the current world.
  static Resources& Get();
  // Null when no world is current.
  static Resources* TryGet();

  // The file for a resource path, preferring the given extensions in order.
  std::optional<ResourceFile> FindFile(const std::string& path, const std::vector<std::string>& extensions = {}) const;
  bool Exists(const std::string& path) const { return FindFile(path).has_value(); }

  std::shared_ptr<Asset> Load(const std::string& path, const AssetType& type);
  template <class A>
  std::shared_ptr<A> Load(const std::string& path) {
    return std::static_pointer_cast<A>(Load(path, A::StaticAssetType()));
  }
  std::shared_ptr<TextAsset> LoadText(const std::string& path) { return Load<TextAsset>(path); }

  // The prototype of a template; Instantiate clones it. Null (and a warning) when missing or bad.
  SceneObject* LoadTemplate(const std::string& path);
  // The same without logging a missing file or a cycle: `error` says what went wrong.
  // Faults inside the template's own file are still logged with that file.
  SceneObject* LoadTemplate(const std::string& path, std::string& error);
  // True while a template is being built (its own nested templates included).
  bool IsLoadingTemplate() const { return !loadingTemplates_.empty(); }
  // Loads a template now, or once the templates being built are done, so that a
  // template may name itself or one that names it back.
  void RequestTemplate(const std::string& path);

  // A plain record read from a JSON resource through its field table.
  template <class R>
  std::shared_ptr<R> LoadData(const std::string& path);

  // A JSON file wrapping its object in "template" is a template; any other file is an asset.
  ResourceKind KindOf(const std::string& path) const;
  // Loads whatever the path holds; empty (and a warning) when nothing is there.
  AnyResource LoadAny(const std::string& path);

  // A data asset: a reflected record (a plain one, or an ENGINE_TYPE with its Reflect)
  // read from <path>.json through its field table, loaded once per path and shared.
  // Null with `error` set when missing or not JSON.
  template <class R>
  std::shared_ptr<R> LoadDataAsset(const std::string& path, std::string& error);

  // Puts an asset at a path for this world (tests and generated content); kept until Unload.
  void Add(const std::string& path, std::shared_ptr<Asset> asset, const AssetType& type);
  void Unload();
  // Forgets one loaded asset, so the next load reads its file again; holders keep their copy.
  void UnloadAsset(const std::shared_ptr<Asset>& asset);
  // Forgets every loaded asset that nothing outside the cache holds; returns how many went.
  size_t UnloadUnusedAssets();
  size_t LoadedAssetCount() const { return cache_.size(); }

 private:
  std::shared_ptr<TextAsset> LoadJsonText(const std::string& path);
  std::shared_ptr<Asset> CachedAt(const std::string& path) const;

  TemplateBuilder templateBuilder_;
  std::filesystem::path root_;
  std::filesystem::path overlay_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> cache_;
  std::map<std::string, SceneObject*> templates_;
  std::set<std::pair<std::string, std::string>> added_;  // generated content has no file to reload from
  std::vector<std::string> loadingTemplates_;
  std::vector<std::string> pendingTemplates_;
  bool loadingPending_ = false;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> dataAssets_;
};

// The table a data asset is read through: a component-like type's whole table, bases first.
template <class R>
const TypeInfo& DataAssetType() {
  if constexpr (requires { R::StaticType(); }) return R::StaticType();
  else return RecordType<R>();
}

template <class R>
std::shared_ptr<R> Resources::LoadData(const std::string& path) {
  auto text = LoadJsonText(path);
  if (!text) return nullptr;
  std::string where;
  ReadContext context(path);
  const std::shared_ptr<const Json> json = ParseAuthoredJsonTree(text->Text(), where);
  if (!json) {
    context.Error("the file is not valid JSON: " + where);
    return nullptr;
  }
  auto record = std::make_shared<R>();
  FieldCodec<R>::Read(*json, *record, context);
  return record;
}

template <class R>
std::shared_ptr<R> Resources::LoadDataAsset(const std::string& path, std::string& error) {
  const std::pair<std::string, std::type_index> key(path, std::type_index(typeid(R)));
  if (auto it = dataAssets_.find(key); it != dataAssets_.end()) return std::static_pointer_cast<R>(it->second);
  auto file = FindFile(path, {".json"});
  if (!file) {
    error = "data asset '" + path + "' not found";
    return nullptr;
  }
  std::string where;
  const std::shared_ptr<const Json> json = ParseAuthoredJsonTree(file->bytes, where);
  if (!json) {
    error = "data asset '" + path + "': " + file->filePath + " is not valid JSON: " + where;
    return nullptr;
  }
  if (!FieldJson::IsObject(*json)) {
    error = "data asset '" + path + "': " + file->filePath + " is not a JSON object";
    return nullptr;
  }
  auto record = std::make_shared<R>();
  if constexpr (std::is_base_of_v<Object, R>) record->SetName(std::filesystem::path(path).filename().string());
  // Cached before its fields are read, so a record that names itself (or one naming it back) finds it.
  dataAssets_[key] = record;
  ReadContext context(file->filePath);
  for (const FieldInfo* field : DataAssetType<R>().AllFields()) {
    const Json* value = FieldJson::Find(*json, field->name);
    if (!value) continue;
    ReadScope scope(context, field->name);
    field->read(record.get(), *value, context);
  }
  context.RunDeferred();
  return record;
}

}  // namespace engine
