#pragma once
#include <string>

#include "framework/language/QZBaseLanguage.h"

namespace QZ::Base::Language::Services {

// Maps the device's system language and, for Chinese and English, its locale to a QZBaseLanguage.
class QZBaseLanguageChecker {
 public:
  inline static const std::string languageCheckerLogTag = "<color=magenta>QZBaseLanguageChecker</color>";

  static QZBaseLanguage GetLanguage();

  // The rules on their own: a language text (any case) and a lower-case locale text such as "en_gb".
  static QZBaseLanguage FromLanguageAndLocale(const std::string& languageText, const std::string& localeText);

 private:
  static std::string SystemLanguageText();
  static std::string AndroidDisplayLanguage();
  static std::string AndroidLocaleText();
};

}  // namespace QZ::Base::Language::Services
