/*
 * Loads a module's language files on the main thread and has a worker thread parse them while a
 * coroutine polls. ReadLanguageFile puts the request into a shared Read and stores the running
 * task under the module key. ReadRoutine loads the texts, waits for the worker's flag, joins it,
 * removes its own entry and then reports the tables. Without a normal file no worker starts and
 * the callback gets null tables.
 */
#include "framework/language/QZBaseLanguageFileReader.h"

#include <atomic>
#include <functional>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/serial/Utf.h"
#include "framework/language/QZBaseLanguageFileParser.h"

namespace QZ::Base::Language::Services {
namespace {

// Keeps the world's frames at wall-clock pace while a worker parses, so a run on simulated time does
// not race past a parse that takes real time.
class PaceWhileParsing {
 public:
  explicit PaceWhileParsing(std::function<bool()> parsing)
      : world_(engine::World::Current()), token_(world_.AddPacingCheck(std::move(parsing))) {}
  ~PaceWhileParsing() {
    // The world may have ended before this object goes, so the stored reference is used only while
    // it is still the current world.
    if (engine::World::TryCurrent() == &world_) world_.RemovePacingCheck(token_);
  }
  PaceWhileParsing(const PaceWhileParsing&) = delete;
  PaceWhileParsing& operator=(const PaceWhileParsing&) = delete;

 private:
  engine::World& world_;
  int token_;
};

}  // namespace

// One read: the texts, the tables the worker fills, and the flag it sets when they are complete.
struct QZBaseLanguageFileReader::Read {
  std::weak_ptr<QZBaseLanguageFileReader*> reader;
  std::string moduleKey;
  QZBaseLanguage language;
  ReadCallback callback;
  std::shared_ptr<Tables> tables;
  // The release store after the last table write pairs with the acquire loads of the polling side,
  // so once true is seen the tables are complete there too.
  std::atomic<bool> parsed{false};
  std::thread worker;

  // Destroying a joinable std::thread ends the program, and the worker writes through a plain
  // pointer to this object, so it must finish before the members go.
  ~Read() {
    if (worker.joinable()) worker.join();
  }
};

std::string QZBaseLanguageFileReader::FilePath(const std::string& moduleKey, QZBaseLanguage language, bool custom) {
  return moduleKey + LanguageFileDirectory + QZBaseLanguageNames::Name(language) + (custom ? LanguageFileCustom : "");
}

std::optional<std::string> QZBaseLanguageFileReader::LoadText(const std::string& path) {
  auto file = engine::Resources::Get().FindFile(path, {LanguageFileExtension});
  if (!file) return std::nullopt;
  if (!engine::Utf::IsValidUtf8(file->bytes)) {
    engine::Log::Warning("Language file " + file->filePath + " is not UTF-8 text; it is left out");
    return std::nullopt;
  }
  return std::move(file->bytes);
}

void QZBaseLanguageFileReader::ReadLanguageFile(const std::string& moduleKey, QZBaseLanguage language,
                                                ReadCallback callback) {
  auto read = std::make_shared<Read>();
  read->reader = self_;
  read->moduleKey = moduleKey;
  read->language = language;
  read->callback = std::move(callback);
  // Taken before `read` is moved away; it serves only to tell this read from another one under the
  // same module key.
  const Read* key = read.get();
  readTasksLookup.insert_or_assign(moduleKey, Running{QZBaseTask(ReadRoutine(std::move(read))), key});
}

TaskRoutine QZBaseLanguageFileReader::ReadRoutine(std::shared_ptr<Read> read) {
  const std::optional<std::string> normal = LoadText(FilePath(read->moduleKey, read->language, false));
  const std::optional<std::string> custom =
      normal ? LoadText(FilePath(read->moduleKey, read->language, true)) : std::nullopt;
  // Yielding here even when the file is missing keeps the callback from running inside
  // ReadLanguageFile, before the task is stored in the lookup.
  co_yield nullptr;
  if (normal) {
    read->tables = std::make_shared<Tables>();
    // The worker gets copies of the texts and a plain pointer. If it shared ownership, it could
    // drop the last reference and ~Read would join the thread from within itself.
    read->worker = std::thread([read = read.get(), normal = *normal, custom = custom.value_or(std::string())] {
      QZBaseLanguageFileParser::Parse(normal, read->tables->normal);
      QZBaseLanguageFileParser::Parse(custom, read->tables->custom);
      read->parsed.store(true, std::memory_order_release);
    });
    {
      PaceWhileParsing pace([parsed = std::shared_ptr<Read>(read)] { return !parsed->parsed.load(std::memory_order_acquire); });
      while (!read->parsed.load(std::memory_order_acquire)) co_yield nullptr;
    }
    read->worker.join();
  }

  auto reader = read->reader.lock();
  if (!reader) co_return;
  // The read is over before its completion runs, so the completion may start another one.
  auto& running = (*reader)->readTasksLookup;
  // The entry may belong to a newer read of the same module by now; that one must stay.
  if (auto it = running.find(read->moduleKey); it != running.end() && it->second.read == read.get()) running.erase(it);
  if (read->callback) read->callback(read->moduleKey, read->language, read->tables);
}

}  // namespace QZ::Base::Language::Services
