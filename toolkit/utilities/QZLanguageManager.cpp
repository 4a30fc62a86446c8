/*
 * Loads one language's snippets into a map and looks them up by id. The shared manager is made on
 * first use and lives in the world's state; LoadLanguage can later swap its table.
 */
#include "toolkit/utilities/QZLanguageManager.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/loop/World.h"
#include "engine/serial/StringUtil.h"
#include "toolkit/utilities/QZLanguageHelper.h"

namespace QZCommon {
namespace {

struct ManagerState : engine::WorldService {
  std::unique_ptr<QZLanguageManager> manager;
};

// A line break after a pair's last comma lands at the front of the next id, so "\r\nhello" must
// become "hello" to be found.
std::string TrimLineBreaks(const std::string& text) {
  const size_t first = text.find_first_not_of("\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of("\r\n");
  return text.substr(first, last - first + 1);
}

std::shared_ptr<engine::TextAsset> LoadTable(const std::string& path) {
  engine::Resources& resources = engine::Resources::Get();
  // Asked first so a missing table falls back without a warning.
  if (!resources.Exists(path)) return nullptr;
  return resources.LoadText(path);
}

}  // namespace

QZLanguageManager& QZLanguageManager::GetManager() {
  ManagerState& state = engine::World::Current().Service<ManagerState>();
  if (!state.manager) {
    state.manager = std::make_unique<QZLanguageManager>();
    state.manager->LoadLanguage(QZLanguageHelper::GetLanguage());
  }
  return *state.manager;
}

std::string QZLanguageManager::GetSnippet(const std::string& snippetId) const {
  auto it = snippetLookup_.find(snippetId);
  if (it == snippetLookup_.end()) return {};
  // Commas are restored on reading only; Snippets() still shows the "|" form.
  return engine::StringUtil::Replace(it->second, "|", ",");
}

void QZLanguageManager::LoadLanguage(QZLanguage language) {
  // Cleared first, so no text of the previous language survives, even if no table is found.
  snippetLookup_.clear();
  auto table = LoadTable(std::string(languagePath) + QZLanguageName(language));
  if (!table) table = LoadTable(std::string(languagePath) + QZLanguageName(QZLanguage::English));
  if (!table) return;
  const std::vector<std::string> pieces = engine::StringUtil::Split(table->Text(), ',');
  // Steps by pairs and ignores a last piece without a partner; a repeated id keeps its later text.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    snippetLookup_[TrimLineBreaks(pieces[i])] = pieces[i + 1];
  }
}

}  // namespace QZCommon
