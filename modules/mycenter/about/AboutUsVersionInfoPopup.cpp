/*
 * Fills a small pop-up with version lines gathered from the framework root and shows it on
 * request. Initialize sets the title and the closing clicks once, while Show rebuilds the content
 * before the object becomes active, so each opening reflects the module data of that moment.
 */
#include "modules/mycenter/about/AboutUsVersionInfoPopup.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "framework/root/QZBase.h"

namespace QZ::MyCenter::SubServices::About::UI {

void AboutUsVersionInfoPopup::Initialize() {
  if (engine::Text* title = _title.Get()) title->SetText(engine::Application::version());
  // Every button found inside the pop-up closes it, whatever its place or look.
  for (engine::Button* button : GetSceneObject()->GetComponentsInChildren<engine::Button>(true)) {
    button->onClick.AddListener(this, [this] { GetSceneObject()->SetActive(false); });
  }
}

void AboutUsVersionInfoPopup::Show() {
  if (engine::Text* content = _content.Get()) content->SetText(BuildContent());
  GetSceneObject()->SetActive(true);
}

void AboutUsVersionInfoPopup::SetPawToBackendDataReceivedColor() {
  if (engine::Image* paw = _paw.Get()) paw->color = _backendDataReceivedColor;
}

std::string AboutUsVersionInfoPopup::ShortIdentifier(const std::string& moduleKey) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  const std::string rest = moduleKey.rfind("QZ", 0) == 0 ? moduleKey.substr(2) : moduleKey;
  std::string collected;
  for (unsigned char c : rest) {
    if (std::isupper(c) || std::isdigit(c)) collected += static_cast<char>(c);
  }
  // "QZABTest2" collects "ABT2" and returns it; "QZAds" collects just "A" and falls back to "Ads".
  // A rest shorter than three characters comes back whole.
  return collected.size() > 1 ? collected : rest.substr(0, 3);
}

std::string AboutUsVersionInfoPopup::BuildContent() {
  Base::QZBase* root = Base::QZBase::Instance();
  // Without a root the content is an empty string, not an error.
  if (!root) return {};
  const auto& data = root->RuntimeCoreData();
  std::string content = "Base - " + data.baseInformationData.version + "\n";
  for (const auto* module : data.GetModuleInformationData()) {
    if (module && module->enabled) content += ShortIdentifier(module->ModuleKey()) + " - " + module->version + "\n";
  }
  return content;
}

}  // namespace QZ::MyCenter::SubServices::About::UI
