#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Key-value settings of one application, kept in "settings.json" in the given folder.
// Writes are visible at once and reach the disk only on Save, which replaces the file
// atomically, so a crash keeps the last saved state. Each value is stored with its type:
// reading a key as another type gives the default. Keys and text values are UTF-8; other
// bytes, and floats that are not finite, are refused with a warning and the old value kept.
// A file that cannot be read is logged once, moved aside as "settings.json.corrupt" and the
// store starts empty; a bad entry in a readable file is dropped alone (logged, the file
// copied aside). Partial writes left by a killed save are removed at load. Keys are found through
// a hash index kept beside the file's order, so reads and writes do not slow with the store's
// size. Main thread only.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.json";
  static constexpr const char* kCorruptSuffix = ".corrupt";

  explicit SettingsStore(std::filesystem::path folder);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store when it changed since the last load or save. False (and an error in the
  // log) when the file could not be written; the previous file is then left as it was.
  bool Save();

  const std::filesystem::path& FilePath() const { return path_; }
  // Every entry as stored, {"key": {"type": ..., "value": ...}}, for checks and digests.
  const nlohmann::ordered_json& Entries() const;

 private:
  struct Table;

  void Load();
  void KeepValidEntries(nlohmann::ordered_json document, const std::filesystem::path& aside);
  void Set(std::string_view key, const char* type, nlohmann::ordered_json value);
  const nlohmann::ordered_json* Find(std::string_view key, const char* type) const;

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::unique_ptr<Table> table_;
  bool dirty_ = false;
};

}  // namespace engine
