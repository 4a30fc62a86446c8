#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/loop/World.h"
#include "engine/serial/Json.h"

namespace engine {

// Remotely configured values of the run. A headless run "fetches" them from the world
// setting "remote-settings" (a JSON object): they arrive in the frame after the service is
// first used, with Updated raised as a finished fetch raises it on a device (also when
// nothing came). Tests deliver further values with Apply.
class RemoteSettingsService : public WorldService {
 public:
  RemoteSettingsService();
  ~RemoteSettingsService() override;

  bool HasKey(const std::string& key) const;
  // A value of another type than asked, or a missing one, gives the fallback.
  bool GetBool(const std::string& key, bool fallback = false) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  std::vector<std::string> Keys() const;
  int Count() const { return static_cast<int>(values_.size()); }
  // Whether a fetch has finished.
  bool Fetched() const { return fetched_; }

  // A fetch that delivered `values` (a JSON object, merged over the known ones), then Updated.
  void Apply(const Json& values);

  Event<> Updated;

 private:
  void FetchFromHost();

  Json values_ = Json::object();
  Json pending_ = Json::object();
  bool fetched_ = false;
  bool hostFetched_ = false;
  int hook_ = 0;
};

// Static access as the game expects it.
class RemoteSettings {
 public:
  static bool HasKey(const std::string& key);
  static bool GetBool(const std::string& key, bool fallback = false);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static std::vector<std::string> GetKeys();
  static int GetCount();
  static Event<>& Updated();
};

}  // namespace engine
