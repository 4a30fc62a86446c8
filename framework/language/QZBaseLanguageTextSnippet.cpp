#include "framework/language/QZBaseLanguageTextSnippet.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/TextShaping.h"
#include "framework/language/QZBaseLanguageManager.h"

namespace QZ::Base::Language {

void QZBaseLanguageTextSnippet::Start() {
  text = GetComponent<engine::Text>();
  if (!autoLocalize) return;
  auto& manager = QZBaseLanguageManager::Instance();
  Callback<std::string> handler(this, &QZBaseLanguageTextSnippet::OnModuleLanguageLoaded);
  manager.OnModuleLanguageLoaded().Remove(handler);  // subscribed once, however often it starts
  manager.OnModuleLanguageLoaded().Add(handler);
  if (manager.IsModuleLanguageLoaded(GetModuleKey())) Localize();
}

void QZBaseLanguageTextSnippet::OnDestroy() {
  // Without a manager there is nothing to leave; making one here, at the end of a run, would build
  // the root and load its templates while the world is being torn down.
  QZBaseLanguageManager* manager = QZBaseLanguageManager::ExistingInstance();
  if (!manager) return;
  manager->OnModuleLanguageLoaded().Remove(
      Callback<std::string>(this, &QZBaseLanguageTextSnippet::OnModuleLanguageLoaded));
}

void QZBaseLanguageTextSnippet::OnModuleLanguageLoaded(std::string moduleKey) {
  if (moduleKey == GetModuleKey()) Localize();
}

void QZBaseLanguageTextSnippet::Localize() {
  if (!text) text = GetComponent<engine::Text>();
  if (!text) return;
  text->SetText(QZBaseLanguageManager::Instance().GetModuleLocalizedText(GetModuleKey(), text->GetText(),
                                                                          isCustomLocalization));
}

void PersianArabicFix::Start() {
  for (engine::Text* t : GetSceneObject()->GetComponentsInChildren<engine::Text>(false)) {
    if (t->IsActiveAndEnabled()) t->SetText(engine::ShapeArabic(t->GetText()));
  }
}

}  // namespace QZ::Base::Language
