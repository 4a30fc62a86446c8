#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "engine/serial/DateTime.h"

namespace QZ::Base::Caching::Services {

// When each cache entry was last written or read: cache key -> file name -> local time. Kept in
// the stored settings as indented JSON under RegistryKey. One per run; main thread only.
class QZBaseCacherRegistry {
 public:
  using Names = std::vector<std::string>;
  using NamesByKey = std::map<std::string, Names>;
  using Entries = std::map<std::string, std::map<std::string, engine::DateTime>>;

  inline static const std::string RegistryKey = "QZ.Base.Caching.Services.QZBaseCacherRegistry";
  static constexpr int OutdatedAfterDays = 14;

  static QZBaseCacherRegistry& Instance();

  QZBaseCacherRegistry();

  bool IsRegistrySaved() const { return isRegistrySaved; }
  // False without a stored registry (quietly) or with one that cannot be read (erased then).
  bool LoadRegistry();
  bool SaveRegistry();
  void EraseRegistry();
  void EraseRegistryKey(const std::string& key);

  void UpdateEntry(const std::string& key, const std::string& name);
  void UpdateEntry(const std::string& key, const Names& names);
  void UpdateEntry(const NamesByKey& namesByKey);

  void RemoveEntry(const std::string& key, const std::string& name);
  void RemoveEntry(const std::string& key, const Names& names);
  void RemoveEntry(const NamesByKey& namesByKey);

  bool IsEntryRegistered(const std::string& key, const std::string& name) const;
  // Whether all are registered; `notRegistered` gets the rest.
  bool IsEntryRegistered(const std::string& key, const Names& names, Names& notRegistered) const;
  bool IsEntryRegistered(const NamesByKey& namesByKey, NamesByKey& notRegistered) const;

  // Removes every name last used before dateOutdated and hands them back per key.
  NamesByKey ClearOutdatedEntries();
  bool AssertDateOutdated(const engine::DateTime& date) const { return date < dateOutdated; }

  Names GetRegisteredCacheKeys() const;
  Names GetRegisteredFileNames(const std::string& cacheKey) const;
  std::optional<engine::DateTime> GetEntryTime(const std::string& key, const std::string& name) const;
  const engine::DateTime& DateOutdated() const { return dateOutdated; }

 private:
  struct Holder;

  static void Log(const std::string& message);
  static std::optional<Entries> Parse(const std::string& text);
  void Touch(const std::string& key, const std::string& name, const engine::DateTime& now);
  bool RemoveName(const std::string& key, const std::string& name);

  Entries registryCollection;
  bool isRegistrySaved = true;
  engine::DateTime dateOutdated;
};

}  // namespace QZ::Base::Caching::Services
