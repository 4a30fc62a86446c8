#pragma once
#include <string>

#include "toolkit/utilities/QZLanguage.h"

namespace QZCommon {

// Detects the device language from the engine's system language and the Android default locale.
class QZLanguageHelper {
 public:
  static QZLanguage GetLanguage();
  static std::string GetLanguageString() { return QZLanguageName(GetLanguage()); }

  // The decision itself, from a lower-case system language text and a locale text.
  static QZLanguage FromLanguageAndLocale(const std::string& languageText, const std::string& localeText);
  static std::string SystemLanguageText();
  static std::string AndroidDisplayLanguage();
  static std::string AndroidLocaleText();
};

}  // namespace QZCommon
