#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/data/QZBaseCacherRegistry.h"

namespace QZ::Base::Caching {

// Byte blocks cached as files under the persistent data folder: QZBaseCacher/<cache key>/<name>.qzc,
// with the time of each entry's last write or read in QZBaseCacherRegistry. At start, entries not
// used for 14 days are deleted and the registry is reconciled with the disk; the registry is saved
// when the application pauses. Lives on a hidden object "QZBaseCacher"; main thread only.
//
// Cache keys and file names are single plain names: an empty one, an absolute path, or one holding
// "/", "\", "..", NUL or only "." is refused (the call fails and says why in the log), so no caller
// can reach outside the cache folder. Files are written whole to a temporary name and renamed, so a
// write that fails part-way leaves the previous file or none, never a part.
class QZBaseCacher : public engine::Component {
  ENGINE_TYPE(QZBaseCacher, engine::Component)

 public:
  using Bytes = std::vector<std::uint8_t>;
  // The bytes read, or none when the read failed.
  using ReadCallback = std::function<void(const std::optional<Bytes>& bytes)>;

  inline static const std::string cacherName = "QZBaseCacher";
  inline static const std::string CacheFileExtension = ".qzc";

  // The single cacher; the first access creates it and runs Initialize.
  static QZBaseCacher* Instance();

  // Writes the file, then records the time; false when the name is refused or the write fails.
  bool WriteToCache(const std::string& cacheKey, const std::string& fileName, std::span<const std::uint8_t> fileBytes);
  // False when the entry is not cached; otherwise reads it asynchronously, records the time at
  // once and returns true. The callback runs on the main thread in a later frame.
  bool ReadFromCache(const std::string& cacheKey, const std::string& fileName, ReadCallback onReadComplete);
  // Registered and its file exists.
  bool IsCached(const std::string& cacheKey, const std::string& fileName);
  // Deletes the key's registered files and drops the key; false for a refused key.
  bool ClearCache(const std::string& cacheKey);

  static std::string GetCacheRootPath();
  // The key's folder; empty for a refused key.
  static std::string GetCachePath(const std::string& cacheKey);
  // The entry's file; empty when the key or the name is refused.
  static std::string GetCacheFilePath(const std::string& cacheKey, const std::string& fileName);
  // Whether a cache key or file name is a single plain name.
  static bool IsValidName(const std::string& name);

  void OnApplicationPause(bool pauseStatus) override;

 private:
  struct Instances : engine::WorldService {
    bool initialized = false;
  };

  void Initialize();
  void RemoveOutdatedEntries();
  void RemoveDirtyEntries(const Services::QZBaseCacherRegistry::NamesByKey& content);
  void RegisterMissingContent(const Services::QZBaseCacherRegistry::NamesByKey& content);
  Services::QZBaseCacherRegistry::NamesByKey ReadCacheContent();
  bool RemoveCachedFile(const std::string& cacheKey, const std::string& fileName);
  static bool CheckNames(const char* call, const std::string& cacheKey, const std::string* fileName);

  Services::QZBaseCacherRegistry* registry = nullptr;
};

}  // namespace QZ::Base::Caching
