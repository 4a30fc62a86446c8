#pragma once
#include <map>
#include <string>

#include "toolkit/utilities/QZLanguage.h"

namespace QZCommon {

// Text snippets of one language from the text resource "QZLanguage/<language name>": id and text
// pairs, every item followed by a comma; a comma inside a text is written "|".
class QZLanguageManager {
 public:
  static constexpr const char* languagePath = "QZLanguage/";

  // The singleton; it loads the device language's table when made.
  static QZLanguageManager& GetManager();

  // The empty text for a missing id.
  std::string GetSnippet(const std::string& snippetId) const;
  // Replaces the table; a missing table falls back to English, then to none.
  void LoadLanguage(QZLanguage language);

  const std::map<std::string, std::string>& Snippets() const { return snippetLookup_; }

 private:
  std::map<std::string, std::string> snippetLookup_;
};

}  // namespace QZCommon
