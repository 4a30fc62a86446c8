/*
 * Holds the last-use time of each cache entry in a nested map and converts it to and from JSON in
 * the stored settings. LoadRegistry fills the map, the update and remove calls change it in
 * memory, and SaveRegistry writes it back as a whole. Those changes clear isRegistrySaved, which
 * tells the cacher whether a save is due. The code works on names and times alone: deleting or
 * finding the files is left to the caller.
 */
#include "framework/data/QZBaseCacherRegistry.h"

#include "engine/serial/Json.h"
#include "engine/serial/TimeSpan.h"
#include "engine/platform/StoredSettings.h"
#include "framework/data/QZBaseCacherLogHelper.h"

namespace QZ::Base::Caching::Services {

// The run's registry, made on first use.
struct QZBaseCacherRegistry::Holder : engine::WorldService {
  QZBaseCacherRegistry registry;
};

QZBaseCacherRegistry& QZBaseCacherRegistry::Instance() {
  return engine::World::Current().Service<Holder>().registry;
}

// The limit is fixed when the registry is made and does not move during the run. If that is on the
// 20th at 10:00, the limit is the 6th at 10:00: an entry from 09:59 that day is outdated, one from
// exactly 10:00 is not.
QZBaseCacherRegistry::QZBaseCacherRegistry()
    : dateOutdated(engine::DateTime::Now().AddDays(-static_cast<double>(OutdatedAfterDays))) {}

void QZBaseCacherRegistry::Log(const std::string& message) { QZBaseCacherLogHelper::Log(message); }

// Expects an object of objects with time strings, such as {"icons":{"a.png":time}}. It is all or
// nothing: one value of the wrong type or one unreadable time rejects the whole text, so a
// half-read registry is not used.
std::optional<QZBaseCacherRegistry::Entries> QZBaseCacherRegistry::Parse(const std::string& text) {
  const engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed || !parsed.value.is_object()) return std::nullopt;
  Entries entries;
  for (const auto& [key, names] : parsed.value.items()) {
    if (!names.is_object()) return std::nullopt;
    // Creates the key even when its object is empty; ClearOutdatedEntries later erases such a key.
    auto& inner = entries[key];
    for (const auto& [name, time] : names.items()) {
      if (!time.is_string()) return std::nullopt;
      auto date = engine::DateTime::ParseRoundTrip(time.get<std::string>());
      if (!date) return std::nullopt;
      // Times are compared with a limit taken from the local clock, so a stored UTC time is
      // converted first.
      inner[name] = date->Kind() == engine::DateTimeKind::Utc ? date->ToLocalTime() : *date;
    }
  }
  return entries;
}

// Both false results lead the cacher to rebuild the registry from disk. An empty JSON object
// counts as a loaded registry and returns true.
bool QZBaseCacherRegistry::LoadRegistry() {
  Log("Trying to load registry from prefs");
  if (!engine::StoredSettings::HasKey(RegistryKey)) return false;
  auto entries = Parse(engine::StoredSettings::GetString(RegistryKey));
  if (!entries) {
    Log("Loading registry failed");
    EraseRegistry();
    // Memory and settings are both empty now, yet a save is marked as due so that the next pause
    // stores a readable registry again.
    isRegistrySaved = false;
    return false;
  }
  // Replaced only after the whole text has parsed. The saved flag is left alone, since memory now
  // matches the settings.
  registryCollection = std::move(*entries);
  return true;
}

bool QZBaseCacherRegistry::SaveRegistry() {
  engine::Json json = engine::Json::object();
  for (const auto& [key, names] : registryCollection) {
    engine::Json inner = engine::Json::object();
    // The "o" format is the round-trip form that Parse reads back with ParseRoundTrip; the two
    // must change together.
    for (const auto& [name, time] : names) inner[name] = time.ToString("o");
    json[key] = std::move(inner);
  }
  engine::StoredSettings::SetString(RegistryKey, engine::DumpIndented(json));
  engine::StoredSettings::Save();
  isRegistrySaved = true;
  return true;
}

// Does not touch isRegistrySaved; LoadRegistry sets it after the call.
void QZBaseCacherRegistry::EraseRegistry() {
  Log("Erasing registry");
  registryCollection.clear();
  engine::StoredSettings::DeleteKey(RegistryKey);
}

void QZBaseCacherRegistry::EraseRegistryKey(const std::string& key) {
  // The stored registry must lose the key too, so the change is saved with the next save.
  if (registryCollection.erase(key) > 0) isRegistrySaved = false;
}

// Adds the key and the name if they are new, otherwise moves the time forward to now; either way
// the entry's 14 days start again.
void QZBaseCacherRegistry::Touch(const std::string& key, const std::string& name, const engine::DateTime& now) {
  registryCollection[key][name] = now;
  isRegistrySaved = false;
}

void QZBaseCacherRegistry::UpdateEntry(const std::string& key, const std::string& name) {
  Log("Updating registry.\n Cache key: " + key + "\n File name: " + name);
  Touch(key, name, engine::DateTime::Now());
}

void QZBaseCacherRegistry::UpdateEntry(const std::string& key, const Names& names) {
  // Taken once, so all names of the batch get the same time. An empty list adds nothing, not even
  // the key.
  const engine::DateTime now = engine::DateTime::Now();
  for (const auto& name : names) Touch(key, name, now);
}

void QZBaseCacherRegistry::UpdateEntry(const NamesByKey& namesByKey) {
  for (const auto& [key, names] : namesByKey) UpdateEntry(key, names);
}

// Erases the key along with its last name, so no empty key is left behind. The result is taken
// before that, because erasing the key invalidates the iterator.
bool QZBaseCacherRegistry::RemoveName(const std::string& key, const std::string& name) {
  auto it = registryCollection.find(key);
  if (it == registryCollection.end()) return false;
  const bool removed = it->second.erase(name) > 0;
  if (it->second.empty()) registryCollection.erase(it);
  isRegistrySaved = false;
  return removed;
}

void QZBaseCacherRegistry::RemoveEntry(const std::string& key, const std::string& name) {
  Log("Removing from registry.\n Cache key: " + key + "\n File name: " + name);
  RemoveName(key, name);
}

void QZBaseCacherRegistry::RemoveEntry(const std::string& key, const Names& names) {
  // The key must not be a reference into registryCollection: removing the last name destroys the
  // stored key while this loop may still use it. GetRegisteredCacheKeys hands out copies that can
  // be passed here.
  for (const auto& name : names) RemoveName(key, name);
}

void QZBaseCacherRegistry::RemoveEntry(const NamesByKey& namesByKey) {
  for (const auto& [key, names] : namesByKey) RemoveEntry(key, names);
}

// Uses find rather than the index operator, which would insert the key it looks for.
bool QZBaseCacherRegistry::IsEntryRegistered(const std::string& key, const std::string& name) const {
  auto it = registryCollection.find(key);
  return it != registryCollection.end() && it->second.contains(name);
}

// With a and c registered, asking for a, b and c returns false and puts b in notRegistered. An
// empty list counts as registered. The two lists must be different objects, as the output is
// cleared before the input is read.
bool QZBaseCacherRegistry::IsEntryRegistered(const std::string& key, const Names& names, Names& notRegistered) const {
  notRegistered.clear();
  for (const auto& name : names) {
    if (!IsEntryRegistered(key, name)) notRegistered.push_back(name);
  }
  return notRegistered.empty();
}

bool QZBaseCacherRegistry::IsEntryRegistered(const NamesByKey& namesByKey, NamesByKey& notRegistered) const {
  notRegistered.clear();
  for (const auto& [key, names] : namesByKey) {
    Names missing;
    if (!IsEntryRegistered(key, names, missing)) notRegistered[key] = std::move(missing);
  }
  return notRegistered.empty();
}

// Returns the removed names so that the caller can delete their files; after this call the
// registry no longer knows them.
QZBaseCacherRegistry::NamesByKey QZBaseCacherRegistry::ClearOutdatedEntries() {
  Log("Trying to remove outdated entries from registry");
  NamesByKey removed;
  for (auto key = registryCollection.begin(); key != registryCollection.end();) {
    for (auto name = key->second.begin(); name != key->second.end();) {
      if (!AssertDateOutdated(name->second)) {
        ++name;
        continue;
      }
      // Must be copied before the erase on the next line, which destroys the name. That erase
      // returns the following entry, so the loop goes on without a step of its own.
      removed[key->first].push_back(name->first);
      name = key->second.erase(name);
    }
    if (removed.contains(key->first)) isRegistrySaved = false;
    // Erasing also returns the next key, so just one of the two branches advances the loop.
    key = key->second.empty() ? registryCollection.erase(key) : std::next(key);
  }
  return removed;
}

// Returns a copy, so the caller can remove entries while going through it.
QZBaseCacherRegistry::Names QZBaseCacherRegistry::GetRegisteredCacheKeys() const {
  Names keys;
  for (const auto& [key, names] : registryCollection) keys.push_back(key);
  return keys;
}

QZBaseCacherRegistry::Names QZBaseCacherRegistry::GetRegisteredFileNames(const std::string& cacheKey) const {
  Names names;
  auto it = registryCollection.find(cacheKey);
  if (it == registryCollection.end()) return names;
  for (const auto& [name, time] : it->second) names.push_back(name);
  return names;
}

// Looking up the time does not count as a use: the entry keeps its time. An unknown key or name
// gives an empty result.
std::optional<engine::DateTime> QZBaseCacherRegistry::GetEntryTime(const std::string& key,
                                                                   const std::string& name) const {
  auto it = registryCollection.find(key);
  if (it == registryCollection.end()) return std::nullopt;
  auto entry = it->second.find(name);
  if (entry == it->second.end()) return std::nullopt;
  return entry->second;
}

}  // namespace QZ::Base::Caching::Services
