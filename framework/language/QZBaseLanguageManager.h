#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/language/QZBaseLanguage.h"
#include "framework/language/QZBaseLanguageFileReader.h"

namespace QZ::Base::Language {

// The run's language, fixed when the manager is made, and per module key two translation tables
// (normal and custom) from English source text to translated text. Lookups fall back to the English
// text itself. One per run, made on first access; main thread only.
class QZBaseLanguageManager {
 public:
  using Table = Services::QZBaseLanguageFileReader::Table;
  // The language names the build supports, as the runtime configuration lists them.
  using SupportedLanguagesSource = std::function<std::vector<std::string>()>;

  inline static const std::string languageManagerLogTag = "<color=magenta>QZBaseLanguageManager</color>";

  static QZBaseLanguageManager& Instance();
  // The manager of this run when there is one; never makes one (nor the root it would read).
  static QZBaseLanguageManager* ExistingInstance();
  // Where the manager of this run reads the supported languages when it is made, in place of the
  // root's runtime configuration.
  static void SetSupportedLanguagesSource(SupportedLanguagesSource source);

  QZBaseLanguageManager();

  QZBaseLanguage Language() const { return language; }

  // Makes the module's tables available, then calls onComplete (which may be empty): at once when
  // they are loaded already, else when the read ends. Of several requests made while one read runs,
  // only the latest one's callback is called.
  void LoadModuleLanguage(const std::string& moduleKey, std::function<void()> onComplete);
  // The translation of `text` in the module's normal or custom table, or `text` itself.
  std::string GetModuleLocalizedText(const std::string& moduleKey, const std::string& text, bool isCustom = false) const;
  bool IsModuleLanguageLoaded(const std::string& moduleKey) const;
  bool IsCurrentLanguageEnglish() const;
  bool IsCurrentLanguageChinese() const;

  // Raised with the module key each time a module's tables have been loaded.
  Action<std::string>& OnModuleLanguageLoaded() { return onModuleLanguageLoaded; }

 private:
  struct Holder;
  using Tables = Services::QZBaseLanguageFileReader::Tables;

  static QZBaseLanguage ChooseLanguage();
  void Read(const std::string& moduleKey, QZBaseLanguage readLanguage);
  void OnLanguageFileRead(const std::string& moduleKey, QZBaseLanguage readLanguage,
                          std::shared_ptr<const Tables> tables);

  QZBaseLanguage language;
  std::unordered_map<std::string, Table> moduleLanguageDictionaryLookup;
  std::unordered_map<std::string, Table> moduleLanguageDictionaryLookupCustom;
  std::map<std::string, std::function<void()>> languageLoadCallbackLookup;
  Services::QZBaseLanguageFileReader languageFileReader;
  Action<std::string> onModuleLanguageLoaded;
};

}  // namespace QZ::Base::Language
