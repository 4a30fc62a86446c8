#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/World.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

// The world's key-value settings store in its persistent data folder. Written to disk on
// Save and when the application pauses or quits; a run that ends otherwise (a crash) keeps
// only what was saved.
class StoredSettingsService : public WorldService {
 public:
  StoredSettingsService();
  ~StoredSettingsService() override;
  SettingsStore& Store() { return *store_; }

 private:
  std::unique_ptr<SettingsStore> store_;
  EventToken pause_;
  EventToken quit_;
};

// Static access as the game expects it.
class StoredSettings {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace engine
