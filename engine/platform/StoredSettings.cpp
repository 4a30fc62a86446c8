/*
 * Owns a SettingsStore on the world's data folder and saves it when the world pauses or quits. The
 * static StoredSettings calls forward to that same store, so what they set is covered by those
 * saves; code that needs it on disk sooner calls Save itself.
 */
#include "engine/platform/StoredSettings.h"

namespace engine {
namespace {
SettingsStore& S() { return World::Current().Service<StoredSettingsService>().Store(); }
}  // namespace

StoredSettingsService::StoredSettingsService() {
  World& world = World::Current();
  store_ = std::make_unique<SettingsStore>(world.DataDir());
  // The event carries a flag, and a call with false saves nothing.
  pause_ = world.OnPause.Add([this](bool paused) {
    if (paused) store_->Save();
  });
  quit_ = world.OnQuitting.Add([this] { store_->Save(); });
}

StoredSettingsService::~StoredSettingsService() {
  // Both handlers capture `this` and use store_, so they are removed before the members are
  // destroyed. With no current world there is no event to remove them from.
  if (World* world = World::TryCurrent()) {
    world->OnPause.Remove(pause_);
    world->OnQuitting.Remove(quit_);
  }
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) { return S().GetInt(key, defaultValue); }
float StoredSettings::GetFloat(std::string_view key, float defaultValue) { return S().GetFloat(key, defaultValue); }
std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
  return S().GetString(key, defaultValue);
}
void StoredSettings::SetInt(std::string_view key, int value) { S().SetInt(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { S().SetFloat(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { S().SetString(key, value); }
bool StoredSettings::HasKey(std::string_view key) { return S().HasKey(key); }
void StoredSettings::DeleteKey(std::string_view key) { S().DeleteKey(key); }
void StoredSettings::DeleteAll() { S().DeleteAll(); }
bool StoredSettings::Save() { return S().Save(); }

}  // namespace engine
