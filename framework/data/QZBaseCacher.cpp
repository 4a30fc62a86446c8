/*
 * Keeps byte blocks as files and pairs every change on disk with a matching change in the registry
 * of last-use times. Instance runs Initialize, which loads that registry, drops what is too old,
 * and then compares the rest with the folders found on disk. After that, writes and reads go
 * through a name check, touch the file, and record the time in the registry. Registry changes stay
 * in memory until OnApplicationPause stores them, so the comparison at the next start also makes
 * up for changes that were not stored.
 */
#include "framework/data/QZBaseCacher.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/LegacyDownload.h"
#include "engine/net/NetworkService.h"
#include "engine/platform/Application.h"
#include "engine/scene/PersistentSingleton.h"
#include "engine/storage/Files.h"
#include "framework/data/QZBaseCacherLogHelper.h"
#include "framework/core/QZBaseTask.h"

namespace QZ::Base::Caching {
namespace {

using Services::QZBaseCacherLogHelper;
using Services::QZBaseCacherRegistry;
using NamesByKey = QZBaseCacherRegistry::NamesByKey;

// What a crash in the middle of an atomic write leaves behind (see engine::Files::WriteAllBytes).
constexpr const char* kPartialWritePattern = ".*.qzc.tmp-*";

// Shortens the log calls of the free functions and the class alike; the helper adds the tag and
// the trailing line break.
void Log(const std::string& message) { QZBaseCacherLogHelper::Log(message); }

std::string EntryText(const std::string& cacheKey, const std::string& fileName) {
  return "\n Cache key: " + cacheKey + "\n File name: " + fileName;
}

std::string WriteText(const std::string& cacheKey, const std::string& fileName, size_t bytes) {
  return EntryText(cacheKey, fileName) + "\n Bytes: " + std::to_string(bytes);
}

// Takes its arguments by value because a coroutine outlives the call that starts it: copies live
// in its frame, while references could dangle after the first suspension.
QZ::Base::TaskRoutine ReadFile(std::string url, QZBaseCacher::ReadCallback onReadComplete) {
  auto download = engine::LegacyDownload::Start(engine::NetworkService::Current(), url);
  auto done = engine::Until([download] { return download->IsDone(); });
  co_yield done;
  if (download->Error().empty()) {
    // The callback gets a vector built from these bytes, so what it keeps does not depend on the
    // download, which is disposed of below.
    const auto bytes = download->Bytes();
    Log("Returning a cached file.\n Bytes: " + std::to_string(bytes.size()) + "\n File path: " + url);
    if (onReadComplete) onReadComplete(QZBaseCacher::Bytes(bytes.begin(), bytes.end()));
  } else {
    Log("Error occurred while reading a cached file.\n File path: " + url + "\n Error returned: " + download->Error());
    if (onReadComplete) onReadComplete(std::nullopt);
  }
  download->Dispose();
}

}  // namespace

QZBaseCacher* QZBaseCacher::Instance() {
  return engine::PersistentSingleton<QZBaseCacher>::Instance(cacherName, [](QZBaseCacher& cacher) { cacher.Initialize(); });
}

// With no usable stored registry, everything found on disk is registered with the current time,
// since the real last use is unknown; nothing is treated as outdated in that case. Otherwise the
// loaded entries are cleaned and matched with the disk.
void QZBaseCacher::Initialize() {
  Log("Initializing");
  registry = &QZBaseCacherRegistry::Instance();
  // The registry is read from the settings once per run; a cacher made again later keeps it.
  auto& instances = engine::World::Current().Service<Instances>();
  if (instances.initialized) return;
  instances.initialized = true;

  if (!registry->LoadRegistry()) {
    Log("Rebuilding registry");
    registry->UpdateEntry(ReadCacheContent());
    return;
  }
  Log("Cleaning up and sanity check");
  // Must come before the disk is read. If the listing were taken first, it would still name the
  // files deleted here, and RegisterMissingContent would add them again with a fresh time.
  RemoveOutdatedEntries();
  const NamesByKey content = ReadCacheContent();
  RemoveDirtyEntries(content);
  RegisterMissingContent(content);
}

// ClearOutdatedEntries has already dropped these names from the registry, so only their files are
// left to delete.
void QZBaseCacher::RemoveOutdatedEntries() {
  Log("Removing outdated files");
  for (const auto& [key, names] : registry->ClearOutdatedEntries()) {
    for (const auto& name : names) RemoveCachedFile(key, name);
  }
}

// Drops entries whose file is gone. With a and b registered and b and c on disk, a is removed
// here, and c is added later by RegisterMissingContent. The loops run over copies of the keys and
// names, so removing entries does not disturb them.
void QZBaseCacher::RemoveDirtyEntries(const NamesByKey& content) {
  Log("Removing dirty registry entries");
  for (const auto& key : registry->GetRegisteredCacheKeys()) {
    auto folder = content.find(key);
    if (folder == content.end()) {
      registry->RemoveEntry(key, registry->GetRegisteredFileNames(key));
      continue;
    }
    QZBaseCacherRegistry::Names missing;
    for (const auto& name : registry->GetRegisteredFileNames(key)) {
      if (std::find(folder->second.begin(), folder->second.end(), name) == folder->second.end()) missing.push_back(name);
    }
    if (!missing.empty()) registry->RemoveEntry(key, missing);
  }
}

// Registers files that are on disk but unknown to the registry, stamped with the current time, so
// their 14 days start now.
void QZBaseCacher::RegisterMissingContent(const NamesByKey& content) {
  NamesByKey notRegistered;
  if (!registry->IsEntryRegistered(content, notRegistered)) registry->UpdateEntry(notRegistered);
}

// Builds the list of cache keys and names from the folders, tidying up on the way: partial writes
// are deleted, and folders that yield no usable entry are removed if they are empty. A missing
// root gives an empty list.
NamesByKey QZBaseCacher::ReadCacheContent() {
  Log("Reading cache content");
  NamesByKey content;
  const std::filesystem::path root = GetCacheRootPath();
  if (!engine::Files::DirectoryExists(root)) return content;
  for (const auto& folder : engine::Files::ListDirectories(root).value) {
    const std::string key = folder.filename().string();
    if (auto partial = engine::Files::ListFiles(folder, kPartialWritePattern)) {
      for (const auto& file : partial.value) engine::Files::DeleteFile(file);
    }
    QZBaseCacherRegistry::Names names;
    for (const auto& file : engine::Files::ListFiles(folder, "*" + CacheFileExtension).value) {
      const std::string name = file.filename().string();
      // Reverses GetCacheFilePath by cutting the extension: "cover.png.qzc" has 13 characters,
      // less 4 leaves "cover.png".
      names.push_back(name.substr(0, name.size() - CacheFileExtension.size()));
    }
    // A name the public calls would refuse could not be read or cleared through them, so it is not
    // listed; its file stays on disk.
    std::erase_if(names, [](const std::string& name) { return !IsValidName(name); });
    if (!names.empty() && IsValidName(key)) {
      content[key] = std::move(names);
      continue;
    }
    std::error_code error;
    // Not recursive: a folder that still holds anything stays and is logged. The error_code
    // overload reports failure through its result instead of throwing.
    if (!std::filesystem::remove(folder, error)) {
      Log("Unable to remove an empty directory from the cache content. Directory name: " + key);
    }
  }
  return content;
}

bool QZBaseCacher::IsValidName(const std::string& name) {
  if (name.empty() || name == ".") return false;
  // The explicit length 3 is needed to include NUL in the set; without it the string would end
  // before that character.
  if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
  // Refuses two dots in a row anywhere, so "a..b" fails while "a.b" passes.
  if (name.find("..") != std::string::npos) return false;
  return !std::filesystem::path(name).is_absolute();
}

// A null fileName means that the call works on a whole key, as ClearCache does, and only the key
// is checked. The key is tested first, so when both are bad the log names the key.
bool QZBaseCacher::CheckNames(const char* call, const std::string& cacheKey, const std::string* fileName) {
  const auto refuse = [call](const char* what) {
    engine::Log::Error(std::string("QZBaseCacher.") + call + ": refused the " + what +
                       ": it must be one plain name, not empty and without \"/\", \"\\\", \"..\" or NUL");
    return false;
  };
  if (!IsValidName(cacheKey)) return refuse("cache key");
  if (fileName && !IsValidName(*fileName)) return refuse("file name");
  return true;
}

std::string QZBaseCacher::GetCacheRootPath() {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / cacherName).string();
}

std::string QZBaseCacher::GetCachePath(const std::string& cacheKey) {
  if (!IsValidName(cacheKey)) return {};
  return (std::filesystem::path(GetCacheRootPath()) / cacheKey).string();
}

std::string QZBaseCacher::GetCacheFilePath(const std::string& cacheKey, const std::string& fileName) {
  if (!IsValidName(cacheKey) || !IsValidName(fileName)) return {};
  return (std::filesystem::path(GetCachePath(cacheKey)) / (fileName + CacheFileExtension)).string();
}

bool QZBaseCacher::WriteToCache(const std::string& cacheKey, const std::string& fileName,
                                std::span<const std::uint8_t> fileBytes) {
  // Logged before the name check, so a refused call also leaves a line with its key, name and
  // size.
  Log("Writing to cache." + WriteText(cacheKey, fileName, fileBytes.size()));
  if (!CheckNames("WriteToCache", cacheKey, &fileName)) return false;
  const std::string folder = GetCachePath(cacheKey);
  const std::string path = GetCacheFilePath(cacheKey, fileName);
  // An empty error means success so far: if the folder cannot be created, the write is skipped and
  // the same failure path below reports it.
  std::string error;
  if (!engine::Files::DirectoryExists(folder)) {
    error = engine::Files::CreateDirectory(folder).error;
  } else if (engine::Files::FileExists(path)) {
    // The old file stays until the new one is complete, then the rename replaces it.
    Log("Deleting previously cached file." + WriteText(cacheKey, fileName, fileBytes.size()));
  }
  if (error.empty()) error = engine::Files::WriteAllBytes(path, fileBytes).error;
  if (!error.empty()) {
    Log("Unable to write a file to cache." + WriteText(cacheKey, fileName, fileBytes.size()));
    engine::Log::Warning("QZBaseCacher: " + error);
    return false;
  }
  // Comes last so that a failed write adds no entry and leaves the time of an existing one
  // unchanged.
  registry->UpdateEntry(cacheKey, fileName);
  return true;
}

// True means that the read was started, not that it succeeded: a later failure reaches the
// callback as an empty optional. The time is recorded even then, as it is set without waiting for
// the result.
bool QZBaseCacher::ReadFromCache(const std::string& cacheKey, const std::string& fileName,
                                 ReadCallback onReadComplete) {
  Log("Reading from cache." + EntryText(cacheKey, fileName));
  if (!IsCached(cacheKey, fileName)) return false;
  QZBaseTask(ReadFile(engine::LegacyDownload::kFileScheme + GetCacheFilePath(cacheKey, fileName),
                      std::move(onReadComplete)));
  registry->UpdateEntry(cacheKey, fileName);
  return true;
}

// Checks both sides because a file can disappear after the start-up comparison. An entry without
// its file counts as not cached but stays registered until the next start removes it.
bool QZBaseCacher::IsCached(const std::string& cacheKey, const std::string& fileName) {
  if (!CheckNames("IsCached", cacheKey, &fileName)) return false;
  return registry->IsEntryRegistered(cacheKey, fileName) && engine::Files::FileExists(GetCacheFilePath(cacheKey, fileName));
}

bool QZBaseCacher::ClearCache(const std::string& cacheKey) {
  if (!CheckNames("ClearCache", cacheKey, nullptr)) return false;
  // The names must be fetched before the key is erased, as the registry is the source of the list.
  // The key's folder itself stays; ReadCacheContent removes it at a later start if it is empty.
  for (const auto& name : registry->GetRegisteredFileNames(cacheKey)) RemoveCachedFile(cacheKey, name);
  registry->EraseRegistryKey(cacheKey);
  return true;
}

// Deletes the file alone and leaves the registry to the caller: RemoveOutdatedEntries has dropped
// the entry beforehand, ClearCache drops it afterwards.
bool QZBaseCacher::RemoveCachedFile(const std::string& cacheKey, const std::string& fileName) {
  Log("Removing a cached file." + EntryText(cacheKey, fileName));
  const std::string path = GetCacheFilePath(cacheKey, fileName);
  // Names loaded from the stored registry arrive here without passing CheckNames; a refused one
  // gives an empty path, and nothing is deleted.
  if (path.empty()) return false;
  if (!engine::Files::DeleteFile(path)) {
    Log("Unable to remove a cached file." + EntryText(cacheKey, fileName));
    return false;
  }
  return true;
}

// Acts on going into pause, not on resuming, and skips the store when nothing has changed since
// the last save.
void QZBaseCacher::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) return;
  Log("Application pause, trying to save registry.");
  if (!registry->IsRegistrySaved()) registry->SaveRegistry();
}

}  // namespace QZ::Base::Caching
