#pragma once
#include <string>

#include "framework/language/QZBaseLanguageTextSnippet.h"

namespace QZ::MyCenter {

// Translates a text of the centre's templates from the module's own table.
class QZMyCenterLanguageTextSnippet : public Base::Language::QZBaseLanguageTextSnippet {
  ENGINE_TYPE(QZMyCenterLanguageTextSnippet, Base::Language::QZBaseLanguageTextSnippet)

 public:
  std::string GetModuleKey() const override { return "QZMyCenter"; }
};

}  // namespace QZ::MyCenter
