#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/core/QZBaseTask.h"
#include "framework/language/QZBaseLanguage.h"

namespace QZ::Base::Language::Services {

// Loads a module's two language files for one language and parses them on a worker thread of
// their own, while a task polls for the result once per frame. Main thread only (the parse aside).
//
// Files: "<module key>/Language/<language>.po" (the normal table, which decides whether the
// language exists for the module) and "<module key>/Language/<language>Custom.po" (optional). A
// file that cannot be read or is not UTF-8 text counts as missing.
class QZBaseLanguageFileReader {
 public:
  using Table = std::unordered_map<std::string, std::string>;
  struct Tables {
    Table normal;
    Table custom;
  };
  // None for the tables when the normal file is missing.
  using ReadCallback =
      std::function<void(const std::string& moduleKey, QZBaseLanguage language, std::shared_ptr<const Tables> tables)>;

  inline static const std::string LanguageFileDirectory = "/Language/";
  inline static const std::string LanguageFileCustom = "Custom";
  inline static const std::string LanguageFileExtension = ".po";

  void ReadLanguageFile(const std::string& moduleKey, QZBaseLanguage language, ReadCallback callback);
  bool IsReadingLanguageFile(const std::string& moduleKey) const { return readTasksLookup.contains(moduleKey); }

  // The resource path of a file (without its extension).
  static std::string FilePath(const std::string& moduleKey, QZBaseLanguage language, bool custom);

 private:
  struct Read;
  static TaskRoutine ReadRoutine(std::shared_ptr<Read> read);
  static std::optional<std::string> LoadText(const std::string& path);

  struct Running {
    QZBaseTask task;
    const Read* read;
  };
  std::map<std::string, Running> readTasksLookup;
  // Lets a read that outlives this reader (the run is ending) know not to call back.
  std::shared_ptr<QZBaseLanguageFileReader*> self_ = std::make_shared<QZBaseLanguageFileReader*>(this);
};

}  // namespace QZ::Base::Language::Services
