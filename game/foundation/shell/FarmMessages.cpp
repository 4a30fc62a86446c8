/*
 * Keeps the game's translated texts in a dictionary shared through a world service.
 * LaunchLocalizedMessage loads the language module and fills the dictionary in its callback, while
 * a lookup that comes earlier fills it on the spot with what the language manager returns then.
 */
#include "game/foundation/shell/FarmMessages.h"

#include "framework/language/QZBaseLanguageManager.h"

namespace farm {

using QZ::Base::Language::QZBaseLanguageManager;

FarmMessages::Shared& FarmMessages::Current() { return engine::World::Current().Service<Shared>(); }

bool FarmMessages::HasDictionary() { return Current().localizedMessagesDictionary.has_value(); }

void FarmMessages::LaunchLocalizedMessage() {
  Shared& shared = Current();
  // A lookup made before the table was asked for built the texts from keys alone; the first launch
  // still loads the table and builds them again, so the translations arrive.
  if (shared.launched) return;
  // Set before the load is requested, so a second launch during loading does not start another.
  shared.launched = true;
  QZBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [] { InitializeDictionary(); });
}

void FarmMessages::InitializeDictionary() {
  // Starts from an empty dictionary, so texts from an earlier build do not linger.
  Current().localizedMessagesDictionary.emplace();
  for (const std::string& key : {QuitConfirm, OK, Cancel}) AddLocalizedMessageToDictionary(ModuleKey, key, false);
}

void FarmMessages::AddLocalizedMessageToDictionary(const std::string& moduleKey, const std::string& referenceString,
                                                   bool literal) {
  std::string text = QZBaseLanguageManager::Instance().GetModuleLocalizedText(moduleKey, referenceString);
  if (literal) {
    // Turns a written backslash and n, two characters, into one line break; the search resumes
    // just after it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  }
  Shared& shared = Current();
  // Lets this be called directly, before InitializeDictionary has made a dictionary.
  if (!shared.localizedMessagesDictionary) shared.localizedMessagesDictionary.emplace();
  (*shared.localizedMessagesDictionary)[referenceString] = std::move(text);
}

std::string FarmMessages::GetLocalizedMessage(const std::string& targetMessage) {
  if (!HasDictionary()) InitializeDictionary();
  const auto& dictionary = *Current().localizedMessagesDictionary;
  auto found = dictionary.find(targetMessage);
  return found == dictionary.end() ? targetMessage : found->second;
}

}  // namespace farm
