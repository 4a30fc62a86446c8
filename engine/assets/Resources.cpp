/*
 * Finds resource files by relative path and turns them into cached assets or template prototypes
 * for the current world. A lookup tries the overlay folder before the root; assets are cached by
 * path and type name, templates by path alone. Templates can name each other, so a stack of the
 * paths being built detects cycles, and references met during a build are queued until the
 * outermost build ends. Template references resolve through the same loader, either when their
 * field is read or on first use.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/ResourceRefs.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Resource paths are relative names inside the resource folders; nothing may climb out.
bool SafeResourcePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return false;
  }
  std::filesystem::path p(path);
  for (const auto& part : p) {
    // Whole path parts are compared, so "a/../b" is refused although it stays inside, while a name
    // such as "a..b" passes.
    if (part == "..") return false;
  }
  return true;
}

// Both resolved through every link on the way, so a symlink cannot lead out of the folder.
bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path realFolder = std::filesystem::canonical(folder, ec);
  if (ec) return false;
  const std::filesystem::path realFile = std::filesystem::canonical(file, ec);
  if (ec) return false;
  auto f = realFolder.begin();
  auto p = realFile.begin();
  for (; f != realFolder.end(); ++f, ++p) {
    // Comparing part by part keeps a sibling with a longer name out: /data/res2 shares the text of
    // /data/res but differs in its second part.
    if (p == realFile.end() || *f != *p) return false;
  }
  // The file must have parts left over, so the folder itself does not count as inside.
  return p != realFile.end();
}

std::optional<ResourceFile> FindIn(const std::filesystem::path& root, const std::string& path,
                                   const std::vector<std::string>& extensions) {
  if (root.empty()) return std::nullopt;
  std::filesystem::path full = root / path;
  std::filesystem::path dir = full.parent_path();
  const std::string stem = full.filename().string();
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  std::vector<std::filesystem::path> matches;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const auto& p = entry.path();
    // A path may name the file with or without its extension: "Misc/Tile" and "Misc/Tile.json"
    // both match Tile.json.
    if (p.stem().string() == stem || p.filename().string() == stem) matches.push_back(p);
  }
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified; sorting makes the choice the same on each run.
  std::sort(matches.begin(), matches.end());
  std::filesystem::path chosen;
  // The extension list is the outer loop, so its order decides: for {".png", ".jpg"}, Tile.png
  // beats Tile.jpg although it sorts later.
  for (const std::string& ext : extensions) {
    for (const auto& m : matches) {
      if (m.extension().string() == ext) {
        chosen = m;
        break;
      }
    }
    if (!chosen.empty()) break;
  }
  if (chosen.empty()) {
    // A list that matched nothing is a miss; only an empty list falls back to the first match in
    // sorted order.
    if (!extensions.empty()) return std::nullopt;
    chosen = matches.front();
  }
  // A link may point anywhere; what it leads to counts only when it lies inside the folder.
  if (!InsideFolder(root, chosen)) {
    Log::Warning("Refused the resource file " + chosen.string() + ": it leads out of " + root.string());
    return std::nullopt;
  }
  ResourceFile file;
  file.resourcePath = path;
  file.filePath = chosen.string();
  file.extension = chosen.extension().string();
  auto bytes = Files::ReadAllText(chosen);
  if (!bytes) return std::nullopt;
  file.bytes = std::move(bytes.value);
  return file;
}

}  // namespace

const AssetType& TextAsset::StaticAssetType() {
  static const AssetType type{"TextAsset", {}, [](const ResourceFile& file, std::string&) {
                                return std::make_shared<TextAsset>(file.bytes);
                              }};
  return type;
}

namespace {
// The resources of the current world: the world makes them first and drops them last.
Resources* g_current = nullptr;
}  // namespace

Resources::Resources(std::filesystem::path root, std::filesystem::path overlay)
    : root_(std::move(root)), overlay_(std::move(overlay)) {
  // The instance made last becomes the current one.
  g_current = this;
}

Resources::~Resources() {
  // An older instance destroyed after a newer one was made must leave the newer one current.
  if (g_current == this) g_current = nullptr;
}

Resources& Resources::Get() {
  if (!g_current) {
    Log::Error("No World is alive");
    std::abort();
  }
  return *g_current;
}

Resources* Resources::TryGet() { return g_current; }

SceneObject* TemplateRef::Prototype() const {
  if (path_.empty()) return nullptr;
  // The prototype is held by handle, so when it no longer resolves the code goes on to load the
  // template again by path.
  if (auto* prototype = static_cast<SceneObject*>(Object::Resolve(prototype_))) return prototype;
  if (failed_) return nullptr;
  Resources* resources = Resources::TryGet();
  // Having no world is not recorded as a failure, so the same reference can still load once a
  // world exists.
  if (!resources) return nullptr;
  std::string error;
  SceneObject* prototype = resources->LoadTemplate(path_, error);
  if (!prototype) {
    failed_ = true;
    Log::Error(error);
    return nullptr;
  }
  prototype_ = prototype->Handle();
  return prototype;
}

void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& v, ReadContext& c) {
  // Starting from a fresh reference drops the old handle and failure mark, which belong to the
  // previous path.
  v = TemplateRef();
  if (j.is_null()) return;
  if (!j.is_string()) {
    c.Error("expected a template path");
    return;
  }
  v.path_ = j.get<std::string>();
  Resources* resources = Resources::TryGet();
  // The file is looked up before the loading test below, so a missing template is reported against
  // this field even when its build would be put off.
  if (!resources || !resources->FindFile(v.path_, {".json"})) {
    v.failed_ = true;
    c.Error("template '" + v.path_ + "' not found");
    return;
  }
  // Inside a template being built the named one may be that very template (a tile that
  // spawns tiles), so it is built once the current ones are done.
  if (resources->IsLoadingTemplate()) {
    // The handle stays unset here; Prototype fetches the template by path on first use.
    resources->RequestTemplate(v.path_);
    return;
  }
  std::string error;
  if (SceneObject* prototype = resources->LoadTemplate(v.path_, error)) v.prototype_ = prototype->Handle();
  else c.Error(error);
}

void FieldCodec<TemplateRef>::Write(Json& out, const TemplateRef& v) {
  out = v.Path().empty() ? Json(nullptr) : Json(v.Path());
}

std::optional<ResourceFile> Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) const {
  if (!SafeResourcePath(path)) return std::nullopt;
  // The overlay wins whenever it has an acceptable file, even one whose extension ranks lower than
  // that of the file in the root.
  if (auto file = FindIn(overlay_, path, extensions)) return file;
  return FindIn(root_, path, extensions);
}

std::shared_ptr<Asset> Resources::Load(const std::string& path, const AssetType& type) {
  // The type name is part of the key, so one path can be cached as several types at once.
  auto key = std::make_pair(path, type.name);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto file = FindFile(path, type.extensions);
  if (!file) {
    Log::Warning("Resource not found: " + path + " (" + type.name + ")");
    // Failures are not cached: the next call searches the folders and logs again.
    return nullptr;
  }
  std::string error;
  std::shared_ptr<Asset> asset = type.load ? type.load(*file, error) : nullptr;
  if (!asset) {
    Log::Error(file->filePath + ": " + (error.empty() ? "cannot be loaded as " + type.name : error));
    return nullptr;
  }
  // Replaces whatever name the load function gave: "Goods/Bread" becomes "Bread".
  asset->SetName(std::filesystem::path(path).filename().string());
  asset->SetResourcePath(path);
  cache_[key] = asset;
  return asset;
}

void Resources::Add(const std::string& path, std::shared_ptr<Asset> asset, const AssetType& type) {
  if (!asset) return;
  if (asset->Name().empty()) asset->SetName(std::filesystem::path(path).filename().string());
  asset->SetResourcePath(path);
  // Marks the entry as supplied by code, which keeps it out of the sweep in UnloadUnusedAssets.
  added_.insert({path, type.name});
  cache_[{path, type.name}] = std::move(asset);
}

void Resources::Unload() {
  // Only the cache's own references go; assets held elsewhere live on, and templates are
  // untouched.
  cache_.clear();
  added_.clear();
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  // The same asset may sit under several keys, so the whole cache is scanned and each matching key
  // loses its added mark too.
  std::erase_if(cache_, [&](const auto& entry) {
    if (entry.second != asset) return false;
    added_.erase(entry.first);
    return true;
  });
}

size_t Resources::UnloadUnusedAssets() {
  size_t unloaded = 0;
  // Dropping a sprite can free the texture it held, so sweep until nothing more goes.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (auto it = cache_.begin(); it != cache_.end();) {
      // A count of one means the cache is the only holder. An asset cached under two keys counts
      // at least two and stays.
      if (it->second.use_count() == 1 && !added_.contains(it->first)) {
        it = cache_.erase(it);
        ++unloaded;
        dropped = true;
      } else {
        ++it;
      }
    }
  }
  return unloaded;
}

std::shared_ptr<Asset> Resources::CachedAt(const std::string& path) const {
  // Keys sort by path, then type name, so this lands on the first entry for the path; if several
  // types are cached there, the one whose name sorts first is returned.
  auto it = cache_.lower_bound({path, std::string()});
  return it != cache_.end() && it->first.first == path ? it->second : nullptr;
}

// Checks what is already loaded before touching the disk. A JSON file counts as a template here
// only if it has a "template" key, though LoadTemplate also accepts a bare object.
ResourceKind Resources::KindOf(const std::string& path) const {
  if (templates_.contains(path)) return ResourceKind::Template;
  if (CachedAt(path)) return ResourceKind::Asset;
  auto file = FindFile(path);
  if (!file) return ResourceKind::None;
  if (file->extension != ".json") return ResourceKind::Asset;
  Json json = ParseJsonOrDiscarded(file->bytes);
  return json.is_object() && json.contains("template") ? ResourceKind::Template : ResourceKind::Asset;
}

AnyResource Resources::LoadAny(const std::string& path) {
  AnyResource resource;
  switch (KindOf(path)) {
    case ResourceKind::None:
      Log::Warning("Resource not found: " + path);
      break;
    case ResourceKind::Template:
      resource.prototype = LoadTemplate(path);
      break;
    case ResourceKind::Asset:
      // Already loaded as some type: that one, as the engine hands out the asset it has.
      resource.asset = CachedAt(path);
      if (!resource.asset) resource.asset = Load(path, TextAsset::StaticAssetType());
      break;
  }
  return resource;
}

std::shared_ptr<TextAsset> Resources::LoadJsonText(const std::string& path) {
  auto file = FindFile(path, {".json"});
  if (!file) {
    Log::Warning("Resource not found: " + path);
    return nullptr;
  }
  // Bypasses the cache, so each call reads the file again and returns a separate asset with no
  // name or resource path set.
  return std::make_shared<TextAsset>(file->bytes);
}

SceneObject* Resources::LoadTemplate(const std::string& path) {
  std::string error;
  SceneObject* prototype = LoadTemplate(path, error);
  // A bad file has logged its own faults already.
  if (!prototype && !FindFile(path, {".json"})) Log::Warning("Template not found: " + path);
  else if (!prototype && error.rfind("template cycle", 0) == 0) Log::Error(error);
  return prototype;
}

SceneObject* Resources::LoadTemplate(const std::string& path, std::string& error) {
  if (auto it = templates_.find(path); it != templates_.end()) {
    if (Object::Resolve(it->second->Handle())) return it->second;
    templates_.erase(it);
  }
  auto file = FindFile(path, {".json"});
  if (!file) {
    error = "template '" + path + "' not found";
    return nullptr;
  }
  // A template that contains itself, directly or through others, would be built without end.
  if (auto it = std::find(loadingTemplates_.begin(), loadingTemplates_.end(), path); it != loadingTemplates_.end()) {
    std::string chain;
    // Lists the stack from the first occurrence on: if A builds B and B asks for A, the message
    // reads "template cycle A -> B -> A".
    for (; it != loadingTemplates_.end(); ++it) chain += *it + " -> ";
    error = "template cycle " + chain + path;
    return nullptr;
  }
  ReadContext context(file->filePath);
  Json json;
  std::string where;
  if (!ParseAuthoredJson(file->bytes, json, where)) {
    context.Error("the template file is not valid JSON: " + where);
    error = "template '" + path + "' cannot be loaded";
    return nullptr;
  }
  if (!json.is_object()) {
    context.Error("the template file is not a JSON object");
    error = "template '" + path + "' cannot be loaded";
    return nullptr;
  }
  const Json* root = &json;
  if (auto it = json.find("template"); it != json.end()) {
    root = &*it;
    // Puts the key on the context's path because the builder sees only the inner object.
    context.Push("template");
  }
  // The path stays on the stack only while the builder runs, so nested loads can see it; a missing
  // builder ends as a failed load.
  loadingTemplates_.push_back(path);
  SceneObject* prototype = templateBuilder_ ? templateBuilder_(*root, context, path) : nullptr;
  loadingTemplates_.pop_back();
  if (prototype) templates_[path] = prototype;
  else error = "template '" + path + "' cannot be loaded";
  // Only the outermost load drains the queue. The flag stops loads made by the loop from starting
  // a second drain, while requests they add are picked up by this same loop.
  if (loadingTemplates_.empty() && !loadingPending_) {
    loadingPending_ = true;
    while (!pendingTemplates_.empty()) {
      // Copied because pop_back destroys the queued string before it is used.
      const std::string next = pendingTemplates_.back();
      pendingTemplates_.pop_back();
      LoadTemplate(next);
    }
    loadingPending_ = false;
  }
  return prototype;
}

void Resources::RequestTemplate(const std::string& path) {
  if (IsLoadingTemplate()) {
    // Several fields may name the same template during one build, and one queue entry serves them
    // all.
    if (std::find(pendingTemplates_.begin(), pendingTemplates_.end(), path) == pendingTemplates_.end()) {
      pendingTemplates_.push_back(path);
    }
    return;
  }
  LoadTemplate(path);
}

std::shared_ptr<Asset> LoadAssetForField(const std::string& path, const AssetType& type, std::string& error) {
  Resources* resources = Resources::TryGet();
  if (!resources) {
    error = "no world to load '" + path + "' in";
    return nullptr;
  }
  auto asset = resources->Load(path, type);
  // This covers load failures as well as missing files; Load has already logged the specific
  // cause.
  if (!asset) error = "asset '" + path + "' (" + type.name + ") not found";
  return asset;
}

std::string AssetPathOf(const Asset* asset) { return asset ? asset->ResourcePath() : std::string(); }

}  // namespace engine
