#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/nrbf/NrbfRecord.h"

namespace farm {

// The steps of writing one save file, in order; a fault probe can stop a save at any of them.
enum class SaveWriteStep { Serialise, CreateTemporary, Write, Flush, Close, Rename };

// What a probe makes of a step: go on, fail it as the system would (the save reports its error
// and cleans up), or end the run right there, leaving whatever the disk holds at that moment.
enum class SaveFault { None, Fail, Crash };

// Reads and writes the save files: each file is one binary object graph. A save is built in
// memory first and goes to a temporary file beside the target, which is flushed and renamed
// over the old file, so a crash or a full disk in the middle of a save keeps the old save whole.
// A failed save is logged and reported; it never stops the game.
class DataStorage {
 public:
  using FaultProbe = std::function<SaveFault(SaveWriteStep)>;

  // Save files above this size are refused unread: a whole save is a few kilobytes.
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

  // The application's persistent data folder, taken when the run first uses the class.
  static const std::string& SaveDataLocation();

  // `T` maps itself: `T::ClassName`, `engine::NrbfRecord ToRecord() const` and
  // `static engine::NrbfResult<std::shared_ptr<T>> FromRecord(const engine::NrbfRecord&)`.
  template <class T>
  static bool StoreObjectToFile(const T& objToStore, const std::string& storageLocation) {
    return StoreRecordToFile(objToStore.ToRecord(), storageLocation);
  }
  // Null when there is no file, or it is damaged or holds another root class (all logged).
  template <class T>
  static std::shared_ptr<T> LoadObjectFromFile(const std::string& storageLocation) {
    const auto record = LoadRecordFromFile(storageLocation, T::ClassName);
    if (!record) return nullptr;
    auto result = T::FromRecord(*record);
    if (!result) {
      LogLoadingError(result.Error());
      return nullptr;
    }
    return result.Value();
  }

  // False when the file could not be written; the previous file then stays as it was.
  static bool StoreRecordToFile(const engine::NrbfRecord& root, const std::string& storageLocation);
  static std::shared_ptr<engine::NrbfRecord> LoadRecordFromFile(const std::string& storageLocation,
                                                                std::string_view rootClass);
  static void DeleteObjectFile(const std::string& storageLocation);

  // For tests: asked before every step of every save of the run; none by default.
  static void SetFaultProbe(FaultProbe probe);

  static void LogLoadingError(std::string_view error);
};

}  // namespace farm
