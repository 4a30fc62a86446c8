#pragma once
#include <memory>
#include <string>

#include "engine/loop/World.h"
#include "game/foundation/economy/DataStorage.h"

namespace farm {

// The shared steps of the three save-file storages: the record of one file, loaded on first
// use and kept for the run (a world service, so every run starts unloaded).
template <class R>
class RecordStorage {
 public:
  // The folder + "/" + `fileName`.
  static std::string PathOf(const char* fileName) { return DataStorage::SaveDataLocation() + "/" + fileName; }

  // The loaded record; else the file's; else a new default record, which is not written.
  static std::shared_ptr<R> Get(const char* fileName) {
    auto& loaded = State().loaded;
    if (loaded) return loaded;
    loaded = DataStorage::LoadObjectFromFile<R>(PathOf(fileName));
    if (!loaded) loaded = std::make_shared<R>();
    return loaded;
  }
  static bool Store(std::shared_ptr<R> record, const char* fileName) {
    State().loaded = record;
    return StoreToFile(*record, fileName);
  }
  static bool StoreToFile(const R& record, const char* fileName) {
    return DataStorage::StoreObjectToFile(record, PathOf(fileName));
  }
  static std::shared_ptr<R> LoadFromFile(const char* fileName) {
    return DataStorage::LoadObjectFromFile<R>(PathOf(fileName));
  }
  static bool IsLoaded() { return State().loaded != nullptr; }
  static void CleanUp() { State().loaded.reset(); }

 private:
  struct Loaded : engine::WorldService {
    std::shared_ptr<R> loaded;
  };
  static Loaded& State() { return engine::World::Current().Service<Loaded>(); }
};

}  // namespace farm
