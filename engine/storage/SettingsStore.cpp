#include "engine/storage/SettingsStore.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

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
  if (name == kFloat) return value->is_number();
  if (name == kString) return value->is_string();
  return false;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)), path_(folder_ / kFileName) {
  Load();
}

void SettingsStore::Load() {
  if (!Files::FileExists(path_)) return;
  auto text = Files::ReadAllText(path_);
  if (!text) {
    Log::Error("Cannot load settings: " + text.error);
    return;
  }

  std::string problem;
  try {
    Json document = Json::parse(text.value);
    if (IsValidDocument(document)) {
      values_ = std::move(document);
      return;
    }
    problem = "unexpected content";
  } catch (const Json::parse_error& e) {
    problem = e.what();
  }

  const auto aside = std::filesystem::path(path_.string() + kCorruptSuffix);
  const auto moved = Files::MoveFile(path_, aside);
  const std::string where = moved ? "; it was moved to \"" + aside.string() + "\"" : "; " + moved.error;
  Log::Error("Settings file \"" + path_.string() + "\" is damaged (" + problem + ")" + where +
             " and the settings start empty");
}

bool SettingsStore::IsValidDocument(const Json& document) const {
  if (!document.is_object()) return false;
  for (const auto& [key, entry] : document.items()) {
    if (!IsValidEntry(entry)) return false;
  }
  return true;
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
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, kFloat, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, kString, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

void SettingsStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_ = Json::object();
  dirty_ = true;
}

bool SettingsStore::Save() {
  if (!dirty_) return true;
  if (auto made = Files::CreateDirectory(folder_); !made) {
    Log::Error("Cannot save settings: " + made.error);
    return false;
  }
  // Text that is not valid UTF-8 is written with replacement characters rather than failing the save.
  const std::string text = values_.dump(2, ' ', false, Json::error_handler_t::replace);
  if (auto written = Files::WriteAllText(path_, text); !written) {
    Log::Error("Cannot save settings: " + written.error);
    return false;
  }
  dirty_ = false;
  return true;
}

void SettingsStore::Set(std::string_view key, const char* type, Json value) {
  Json entry = Json::object();
  entry["type"] = type;
  entry["value"] = std::move(value);
  values_[std::string(key)] = std::move(entry);
  dirty_ = true;
}

const Json* SettingsStore::Find(std::string_view key, const char* type) const {
  const auto it = values_.find(std::string(key));
  if (it == values_.end() || (*it)["type"] != type) return nullptr;
  return &(*it)["value"];
}

}  // namespace engine
