/*
 * Picks the run's language once, when the manager is made, and answers lookups from tables kept
 * per module. LoadModuleLanguage starts a read unless the tables are there or a read is running;
 * the result arrives in OnLanguageFileRead, which falls back to English, stores the tables, calls
 * the waiting callback and raises the event. Manager and supported-languages source share one
 * Holder per world, and the source counts only if it is set before the first Instance call.
 */
#include "framework/language/QZBaseLanguageManager.h"

#include <algorithm>

#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/core/QZBaseActionCleaner.h"
#include "framework/logging/QZLogger.h"
#include "framework/language/QZBaseLanguageChecker.h"

namespace QZ::Base::Language {
namespace {

void Log(const std::string& message) { QZLogger::Log(QZBaseLanguageManager::languageManagerLogTag, message); }

}  // namespace

// The source sits beside the manager rather than in it, so that it can be stored before the
// manager exists and read by its constructor.
struct QZBaseLanguageManager::Holder : engine::WorldService {
  SupportedLanguagesSource supportedLanguages;
  std::unique_ptr<QZBaseLanguageManager> manager;
};

QZBaseLanguageManager& QZBaseLanguageManager::Instance() {
  Holder& holder = engine::World::Current().Service<Holder>();
  // The pointer is set only after the constructor has returned, so nothing the constructor calls
  // may come back to Instance, which would start making another manager.
  if (!holder.manager) holder.manager = std::make_unique<QZBaseLanguageManager>();
  return *holder.manager;
}

QZBaseLanguageManager* QZBaseLanguageManager::ExistingInstance() {
  engine::World* world = engine::World::TryCurrent();
  Holder* holder = world ? world->FindService<Holder>() : nullptr;
  // Null as well when only the source has been set and no manager was made yet.
  return holder ? holder->manager.get() : nullptr;
}

void QZBaseLanguageManager::SetSupportedLanguagesSource(SupportedLanguagesSource source) {
  engine::World::Current().Service<Holder>().supportedLanguages = std::move(source);
}

QZBaseLanguageManager::QZBaseLanguageManager() : language(ChooseLanguage()) {}

QZBaseLanguage QZBaseLanguageManager::ChooseLanguage() {
  Log("Initializing");
  QZBaseLanguage chosen = Services::QZBaseLanguageChecker::GetLanguage();
  const auto& source = engine::World::Current().Service<Holder>().supportedLanguages;
  // The root's configuration, made here when there is no root yet, unless a source was set.
  const std::vector<std::string> supported =
      source ? source() : QZBaseRoot::RuntimeCoreData().buildInformationData.supportedLanguages;
  const std::string name = QZBaseLanguageNames::Name(chosen);
  // Languages are matched by exact name. English is taken without looking for it in the list, so
  // an empty list also gives English.
  if (std::find(supported.begin(), supported.end(), name) == supported.end()) {
    Log(name + " is not supported, switching to English");
    chosen = QZBaseLanguage::English;
  }
  Log("Language is set to " + QZBaseLanguageNames::Name(chosen));
  return chosen;
}

void QZBaseLanguageManager::LoadModuleLanguage(const std::string& moduleKey, std::function<void()> onComplete) {
  Log("Loading language files for module with key " + moduleKey);
  // Here the callback runs before this method returns, and the loaded event is not raised again.
  if (IsModuleLanguageLoaded(moduleKey)) {
    if (onComplete) onComplete();
    return;
  }
  if (languageFileReader.IsReadingLanguageFile(moduleKey)) {
    languageLoadCallbackLookup.erase(moduleKey);
  } else {
    Read(moduleKey, language);
  }
  // Storing the callback after Read has started is early enough, because the read's routine yields
  // at least once before it can complete.
  languageLoadCallbackLookup[moduleKey] = std::move(onComplete);
}

// Capturing `this` relies on the reader being a member: once the reader is gone with the manager,
// a read still under way does not call back.
void QZBaseLanguageManager::Read(const std::string& moduleKey, QZBaseLanguage readLanguage) {
  languageFileReader.ReadLanguageFile(moduleKey, readLanguage,
                                      [this](const std::string& key, QZBaseLanguage read, auto tables) {
                                        OnLanguageFileRead(key, read, std::move(tables));
                                      });
}

void QZBaseLanguageManager::OnLanguageFileRead(const std::string& moduleKey, QZBaseLanguage readLanguage,
                                               std::shared_ptr<const Tables> tables) {
  const std::string name = QZBaseLanguageNames::Name(readLanguage);
  // The retry asks for English, so a second miss passes this test instead of looping. With neither
  // a French nor an English file, the module ends up with empty tables, counts as loaded and shows
  // its source texts. The waiting callback stays stored during the retry.
  if (!tables && readLanguage != QZBaseLanguage::English) {
    Log("No language files loaded for module with key " + moduleKey + " for " + name);
    Read(moduleKey, QZBaseLanguage::English);
    return;
  }
  Log("Language files loaded for module with key " + moduleKey + " for " + name);
  // The presence of this entry, even an empty one, is what IsModuleLanguageLoaded tests. Both
  // tables are in place before the callback and the event, so either may look up texts at once.
  moduleLanguageDictionaryLookup[moduleKey] = tables ? tables->normal : Table{};
  moduleLanguageDictionaryLookupCustom[moduleKey] = tables ? tables->custom : Table{};

  if (auto it = languageLoadCallbackLookup.find(moduleKey); it != languageLoadCallbackLookup.end() && it->second) {
    // Called through a copy, so the function stays alive even if its entry in the lookup changes
    // while it runs.
    const std::function<void()> callback = it->second;
    callback();
  }
  QZBaseActionCleaner::CleanAction(onModuleLanguageLoaded);
  onModuleLanguageLoaded.Invoke(moduleKey);
}

// The two tables do not back each other up: a text missing from the custom table comes back
// unchanged, even if the normal table has it.
std::string QZBaseLanguageManager::GetModuleLocalizedText(const std::string& moduleKey, const std::string& text,
                                                          bool isCustom) const {
  const auto& lookup = isCustom ? moduleLanguageDictionaryLookupCustom : moduleLanguageDictionaryLookup;
  auto table = lookup.find(moduleKey);
  if (table == lookup.end()) return text;
  auto entry = table->second.find(text);
  return entry == table->second.end() ? text : entry->second;
}

bool QZBaseLanguageManager::IsModuleLanguageLoaded(const std::string& moduleKey) const {
  return moduleLanguageDictionaryLookup.contains(moduleKey);
}

// The regional variants count as English too; the voice player relies on this to use one clip name
// for all three.
bool QZBaseLanguageManager::IsCurrentLanguageEnglish() const {
  return language == QZBaseLanguage::English || language == QZBaseLanguage::EnglishAU ||
         language == QZBaseLanguage::EnglishGB;
}

bool QZBaseLanguageManager::IsCurrentLanguageChinese() const {
  return language == QZBaseLanguage::ChineseSimplified || language == QZBaseLanguage::ChineseTraditional;
}

}  // namespace QZ::Base::Language
