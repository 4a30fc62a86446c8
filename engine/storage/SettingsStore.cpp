#include "engine/storage/SettingsStore.h"

#include <cmath>
#include <exception>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "engine/serial/Utf.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
// What a save that was killed midway leaves beside the file (see Files::WriteAllBytes).
constexpr const char* kPartialWritePattern = ".settings.json.tmp-*";

// A float entry must read back as a finite float.
bool FitsFloat(const Json& value) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

// Keys may be anything a save wrote, so they are quoted only once made printable.
std::string Printable(std::string_view text) { return Utf::ToUtf8(Utf::ToUtf16(text)); }

bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

bool IsValidEntry(const Json& entry) {
  if (!entry.is_object() || entry.size() != 2) return false;
  const auto type = entry.find("type");
  const auto value = entry.find("value");
  if (type == entry.end() || value == entry.end() || !type->is_string()) return false;
  const auto& name = type->get_ref<const std::string&>();
  if (name == kInt) return FitsInt(*value);
  if (name == kFloat) return FitsFloat(*value);
  if (name == kString) return value->is_string();
  return false;
}

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace

// The entries in file order, where each key sits in it, and each entry's saved text, kept
// until the entry changes so that a save writes out only what changed.
struct SettingsStore::Table {
  Json values = Json::object();
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index;
  std::vector<std::string> texts;  // empty: not written since it changed

  Json::object_t& Object() { return values.get_ref<Json::object_t&>(); }
  const Json::object_t& Object() const { return values.get_ref<const Json::object_t&>(); }
  // By position: the map's own operator[] takes a key.
  Json::object_t::value_type& At(size_t position) { return *(Object().begin() + static_cast<std::ptrdiff_t>(position)); }
  const Json::object_t::value_type& At(size_t position) const {
    return *(Object().begin() + static_cast<std::ptrdiff_t>(position));
  }

  const Json* Find(std::string_view key) const {
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &At(it->second).second;
  }

  void Put(std::string_view key, Json entry) {
    if (const auto it = index.find(key); it != index.end()) {
      At(it->second).second = std::move(entry);
      texts[it->second].clear();
      return;
    }
    Json::object_t& object = Object();
    // Appended directly: the map's own insert would look for the key again, from the front.
    object.Json::object_t::Container::emplace_back(std::string(key), std::move(entry));
    index.emplace(std::string(key), object.size() - 1);
    texts.emplace_back();
  }

  bool Erase(std::string_view key) {
    const auto it = index.find(key);
    if (it == index.end()) return false;
    const size_t position = it->second;
    index.erase(it);
    Json::object_t& object = Object();
    object.erase(object.begin() + static_cast<std::ptrdiff_t>(position));
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [name, at] : index) {
      if (at > position) --at;
    }
    return true;
  }

  void Assign(Json document) {
    values = std::move(document);
    index.clear();
    index.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) index.emplace(At(i).first, i);
    texts.assign(values.size(), std::string());
  }

  // The same text as the whole store's dump, indented by two: each entry is cut out of the
  // dump of an object holding it alone, which the serializer writes exactly as it would
  // inside the whole.
  std::string Text() {
    if (values.empty()) return Dump(values);
    size_t length = 4;
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].empty()) {
        Json alone = Json::object();
        alone.get_ref<Json::object_t&>().Json::object_t::Container::emplace_back(At(i).first, At(i).second);
        const std::string dumped = Dump(alone);
        texts[i] = dumped.substr(2, dumped.size() - 4);  // without "{\n" and "\n}"
      }
      length += texts[i].size() + 2;
    }
    std::string text;
    text.reserve(length);
    text += "{\n";
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) text += ",\n";
      text += texts[i];
    }
    text += "\n}";
    return text;
  }

  // Text that is not valid UTF-8 is written with replacement characters rather than failing the save.
  static std::string Dump(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }
};

SettingsStore::SettingsStore(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / kFileName), table_(std::make_unique<Table>()) {
  Load();
}

SettingsStore::~SettingsStore() = default;

const Json& SettingsStore::Entries() const { return table_->values; }

void SettingsStore::Load() {
  // Only this store writes here, so any partial write is left over from a killed save.
  if (auto partial = Files::ListFiles(folder_, kPartialWritePattern)) {
    for (const auto& file : partial.value) Files::DeleteFile(file);
  }
  if (!Files::FileExists(path_)) return;
  const auto aside = std::filesystem::path(path_.string() + kCorruptSuffix);

  std::string problem;
  try {
    auto text = Files::ReadAllText(path_);
    if (!text) {
      problem = text.error;
    } else if (JsonParseResult parsed = ParseJson(text.value); !parsed) {
      // The parser's own message may quote the file, and settings can hold a child's name.
      problem = "not valid JSON";
      if (parsed.line > 0) {
        problem += " at line " + std::to_string(parsed.line) + ", column " + std::to_string(parsed.column);
      }
    } else if (!parsed.value.is_object()) {
      problem = "unexpected content";
    } else {
      KeepValidEntries(std::move(parsed.value), aside);
      return;
    }
  } catch (const std::exception& e) {
    problem = e.what();
  }
  table_->Assign(Json::object());

  const auto moved = Files::MoveFile(path_, aside);
  const std::string where = moved ? "; it was moved to \"" + aside.string() + "\"" : "; " + moved.error;
  Log::Error("Settings file \"" + path_.string() + "\" is damaged (" + Printable(problem) + ")" + where +
             " and the settings start empty");
}

void SettingsStore::KeepValidEntries(Json document, const std::filesystem::path& aside) {
  std::vector<std::string> dropped;
  for (auto it = document.begin(); it != document.end();) {
    if (IsValidEntry(it.value())) {
      ++it;
      continue;
    }
    dropped.push_back(it.key());
    it = document.erase(it);
  }
  table_->Assign(std::move(document));
  if (dropped.empty()) return;

  // The rest of the file is good; the whole of it is kept aside for a look, and the next save
  // writes the store without the bad entries.
  dirty_ = true;
  std::string names;
  for (const auto& key : dropped) names += (names.empty() ? "\"" : ", \"") + Printable(key) + "\"";
  const auto copied = Files::ReadAllBytes(path_);
  const auto kept = copied ? Files::WriteAllBytes(aside, copied.value) : FileResult<>::Failure(copied.error);
  const std::string where = kept ? "; the file was copied to \"" + aside.string() + "\"" : "; " + kept.error;
  Log::Error("Settings file \"" + path_.string() + "\" has " + std::to_string(dropped.size()) +
             " damaged entries (" + names + "), which were dropped" + where);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const Json* value = Find(key, kInt);
  return value ? value->get<int>() : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const Json* value = Find(key, kFloat);
  return value ? value->get<float>() : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Json* value = Find(key, kString);
  return value ? value->get<std::string>() : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, kInt, value); }
void SettingsStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    // JSON has no such numbers; written out they would damage the whole file.
    Log::Warning("Settings: the float for \"" + Printable(key) + "\" is not a finite number; the value is not set");
    return;
  }
  Set(key, kFloat, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!Utf::IsValidUtf8(value)) {
    Log::Warning("Settings: the text for \"" + Printable(key) + "\" is not valid UTF-8; the value is not set");
    return;
  }
  Set(key, kString, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return table_->index.contains(key); }

void SettingsStore::DeleteKey(std::string_view key) {
  if (table_->Erase(key)) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  if (table_->values.empty()) return;
  table_->Assign(Json::object());
  dirty_ = true;
}

bool SettingsStore::Save() {
  if (!dirty_) return true;
  if (auto made = Files::CreateDirectory(folder_); !made) {
    Log::Error("Cannot save settings: " + made.error);
    return false;
  }
  const std::string text = table_->Text();
  if (auto written = Files::WriteAllText(path_, text); !written) {
    Log::Error("Cannot save settings: " + written.error);
    return false;
  }
  dirty_ = false;
  return true;
}

void SettingsStore::Set(std::string_view key, const char* type, Json value) {
  if (!Utf::IsValidUtf8(key)) {
    // A save would change such a key, and it would not be found again.
    Log::Warning("Settings: a key that is not valid UTF-8 was refused");
    return;
  }
  Json entry = Json::object();
  entry["type"] = type;
  entry["value"] = std::move(value);
  table_->Put(key, std::move(entry));
  dirty_ = true;
}

const Json* SettingsStore::Find(std::string_view key, const char* type) const {
  const Json* entry = table_->Find(key);
  if (!entry || (*entry)["type"] != type) return nullptr;
  return &(*entry)["value"];
}

}  // namespace engine
