#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace QZ::Base::Language {

// Base of the UI components that translate the text element they sit on; the English text the
// element shows is the key, so translating twice changes nothing.
class QZBaseLanguageTextSnippet : public engine::Component {
  ENGINE_TYPE(QZBaseLanguageTextSnippet, engine::Component)

 public:
  bool isCustomLocalization = false;
  bool autoLocalize = false;

  static void Reflect(engine::Fields<QZBaseLanguageTextSnippet>& f) {
    f.Add("isCustomLocalization", &QZBaseLanguageTextSnippet::isCustomLocalization)
        .Add("autoLocalize", &QZBaseLanguageTextSnippet::autoLocalize)
        .Method("Localize", &QZBaseLanguageTextSnippet::Localize);
  }

  void Start() override;
  void OnDestroy() override;
  virtual std::string GetModuleKey() const = 0;
  virtual void OnModuleLanguageLoaded(std::string moduleKey);
  virtual void Localize();

 protected:
  engine::Ref<engine::Text> text;
};

// Serves the parental lock's texts from the framework's own table.
class QZBaseLanguageTextSnippetParentsLock : public QZBaseLanguageTextSnippet {
  ENGINE_TYPE(QZBaseLanguageTextSnippetParentsLock, QZBaseLanguageTextSnippet)

 public:
  std::string GetModuleKey() const override { return "QZBase"; }
};

// Joins the Arabic and Persian letters of every active text on its object and below into their
// contextual forms when it starts.
class PersianArabicFix : public engine::Component {
  ENGINE_TYPE(PersianArabicFix, engine::Component)

 public:
  void Start() override;
};

}  // namespace QZ::Base::Language
