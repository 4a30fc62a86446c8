#pragma once
#include <string>

#include "framework/language/QZBaseLanguageTextSnippet.h"

namespace QZ::Analytics {

// Translates a text of the module's panels from the module's own table.
class QZAnalyticsLanguageTextSnippet : public Base::Language::QZBaseLanguageTextSnippet {
  ENGINE_TYPE(QZAnalyticsLanguageTextSnippet, Base::Language::QZBaseLanguageTextSnippet)

 public:
  std::string GetModuleKey() const override { return "QZAnalytics"; }
};

}  // namespace QZ::Analytics
