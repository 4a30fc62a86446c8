/*
 * Holds the remote values as one JSON object that is filled through Apply. The constructor only
 * parses the world setting into pending_; the frame hook applies it once, and until then the
 * getters see nothing of it. Apply can also be called directly, before or after that, and each
 * successful call merges its values and raises Updated.
 */
#include "engine/platform/RemoteSettingsService.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

RemoteSettingsService& Service() { return World::Current().Service<RemoteSettingsService>(); }

}  // namespace

RemoteSettingsService::RemoteSettingsService() {
  World& world = World::Current();
  if (auto text = world.Setting("remote-settings"); !text.empty()) {
    JsonParseResult parsed = ParseJson(text);
    // On bad text pending_ stays an empty object, which the hook still applies, so Updated is
    // raised in that case as well.
    if (parsed && parsed.value.is_object()) pending_ = std::move(parsed.value);
    else Log::Error("The remote-settings setting is not a JSON object; no remote values this run");
  }
  hook_ = world.AddFrameHook(FrameHook::RemoteSettings, [this] { FetchFromHost(); });
}

RemoteSettingsService::~RemoteSettingsService() {
  // The hook's closure uses this service, so it must not stay registered after the destructor.
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void RemoteSettingsService::FetchFromHost() {
  // The hook stays registered for the service's lifetime; this flag turns its later runs into
  // no-ops.
  if (hostFetched_) return;
  hostFetched_ = true;
  Json values = std::move(pending_);
  Apply(values);
}

bool RemoteSettingsService::HasKey(const std::string& key) const { return values_.contains(key); }

bool RemoteSettingsService::GetBool(const std::string& key, bool fallback) const {
  // The engine:: qualifier reaches the free JSON reader; the bare name would find this member
  // function and not compile with these arguments.
  return engine::GetBool(values_, key, fallback);
}

int RemoteSettingsService::GetInt(const std::string& key, int fallback) const {
  return engine::GetInt(values_, key, fallback);
}

float RemoteSettingsService::GetFloat(const std::string& key, float fallback) const {
  // GetDouble needs no qualifier because no member shares its name; a float fallback widens to
  // double and comes back unchanged.
  return static_cast<float>(GetDouble(values_, key, fallback));
}

std::string RemoteSettingsService::GetString(const std::string& key, const std::string& fallback) const {
  return engine::GetString(values_, key, fallback);
}

std::vector<std::string> RemoteSettingsService::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_.items()) keys.push_back(key);
  return keys;
}

void RemoteSettingsService::Apply(const Json& values) {
  // A refused value leaves the known values and fetched_ as they were, and Updated is not raised.
  if (!values.is_object()) {
    Log::Error("Remote settings must be a JSON object");
    return;
  }
  // Merges by top-level key: {"a":1,"b":2} followed by {"b":3} leaves a at 1 and b at 3. A nested
  // object is replaced whole, and a key absent from the new values is kept.
  for (const auto& [key, value] : values.items()) values_[key] = value;
  fetched_ = true;
  // Raised last, so that listeners read the merged values and see Fetched() as true.
  Updated.Raise();
}

bool RemoteSettings::HasKey(const std::string& key) { return Service().HasKey(key); }
bool RemoteSettings::GetBool(const std::string& key, bool fallback) { return Service().GetBool(key, fallback); }
int RemoteSettings::GetInt(const std::string& key, int fallback) { return Service().GetInt(key, fallback); }
float RemoteSettings::GetFloat(const std::string& key, float fallback) { return Service().GetFloat(key, fallback); }
std::string RemoteSettings::GetString(const std::string& key, const std::string& fallback) {
  return Service().GetString(key, fallback);
}
std::vector<std::string> RemoteSettings::GetKeys() { return Service().Keys(); }
int RemoteSettings::GetCount() { return Service().Count(); }
Event<>& RemoteSettings::Updated() { return Service().Updated; }

}  // namespace engine
