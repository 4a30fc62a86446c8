#pragma once
#include <string>

#include "framework/language/QZBaseLanguageTextSnippet.h"

namespace QZ::GameSettings {

// Translates a text of the settings panel from the module's own table.
class QZGameSettingsLanguageTextSnippet : public Base::Language::QZBaseLanguageTextSnippet {
  ENGINE_TYPE(QZGameSettingsLanguageTextSnippet, Base::Language::QZBaseLanguageTextSnippet)

 public:
  std::string GetModuleKey() const override { return "QZGameSettings"; }
};

}  // namespace QZ::GameSettings
