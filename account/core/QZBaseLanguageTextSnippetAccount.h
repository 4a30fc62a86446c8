#pragma once
#include <string>

#include "framework/language/QZBaseLanguageTextSnippet.h"

namespace QZ::Account {

// Translates a text of the account pages from the module's own table; a panel may localise before
// the component's own start, which then does nothing more.
class QZBaseLanguageTextSnippetAccount : public Base::Language::QZBaseLanguageTextSnippet {
  ENGINE_TYPE(QZBaseLanguageTextSnippetAccount, Base::Language::QZBaseLanguageTextSnippet)

 public:
  std::string GetModuleKey() const override { return "QZAccount"; }
  void Start() override {
    if (initialized) return;
    initialized = true;
    QZBaseLanguageTextSnippet::Start();
  }
  void Initialize() { Start(); }

 private:
  bool initialized = false;
};

}  // namespace QZ::Account
