/*
 * Runs the about page by switching its scene object on and off. Initialize wires the buttons and
 * the version pop-up and leaves the page hidden, so it has to run before the first Show.
 * SetAppIconImage only stores a path; Show loads the texture from it and Hide gives the texture
 * back. Each Hide, whether from the close button, the Escape key or a caller, ends by raising
 * OnOverlayHidden.
 */
#include "modules/mycenter/about/AboutUsOverlay.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture2D.h"

namespace QZ::MyCenter::SubServices::About::UI {

void AboutUsOverlay::Initialize() {
  _buttons.clear();
  for (auto* button : GetSceneObject()->GetComponentsInChildren<Core::UI::QZMyCenterUIButton>(true)) {
    button->Initialize();
    _buttons.emplace_back(button);
  }
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  // This raises OnOverlayHidden too, so a handler attached before Initialize is called once
  // although the page was never shown.
  Hide();
  if (auto* close = _closeButton.Get()) close->AddOnClickListener([this] { Hide(); });
  if (auto* brand = _brandIntroductionButton.Get()) {
    brand->AddOnClickListener([this] { OnBrandIntroductionButtonPressed.Invoke(); });
  }
  // The icon object stays off until SetAppIconImage receives a path that is not blank.
  if (engine::RawImage* icon = _appIconRawImage.Get()) icon->GetSceneObject()->SetActive(false);
  _popup = GetSceneObject()->GetComponentInChildren<AboutUsVersionInfoPopup>(true);
  if (AboutUsVersionInfoPopup* popup = _popup.Get()) {
    popup->Initialize();
    if (auto* version = _versionNumberButton.Get()) {
      version->AddOnClickListener([this] {
        // The pop-up is fetched through the reference at each click, not captured as a pointer, so
        // a click does nothing once the reference yields null.
        if (AboutUsVersionInfoPopup* shown = _popup.Get()) shown->Show();
      });
    }
  }
  if (engine::Text* version = _versionNumberText.Get()) version->SetText(engine::Application::version());
}

void AboutUsOverlay::Show() {
  GetSceneObject()->SetActive(true);
  engine::RawImage* icon = _appIconRawImage.Get();
  if (!icon || _iconResourcesPath.empty()) return;
  icon->texture = engine::Resources::Get().Load<engine::Texture2D>(_iconResourcesPath);
}

void AboutUsOverlay::Hide() {
  GetSceneObject()->SetActive(false);
  if (engine::RawImage* icon = _appIconRawImage.Get(); icon && icon->texture) {
    // The icon is loaded again at the next opening; it holds no memory while the page is away.
    engine::Resources::Get().UnloadAsset(icon->texture);
    // Null marks the texture as released: a second Hide skips the unload but still raises the
    // event.
    icon->texture = nullptr;
  }
  OnOverlayHidden.Invoke();
}

void AboutUsOverlay::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Hide();
}

// A path set while the page is open shows its texture only at the next Show. An empty or all-space
// path does not switch the icon object on.
void AboutUsOverlay::SetAppIconImage(const std::string& pathInResources) {
  const bool blank = std::all_of(pathInResources.begin(), pathInResources.end(),
                                 [](unsigned char c) { return std::isspace(c); });
  if (engine::RawImage* icon = _appIconRawImage.Get(); icon && !blank) icon->GetSceneObject()->SetActive(true);
  _iconResourcesPath = pathInResources;
}

void AboutUsOverlay::SetBackendDataIndicatorStateToReceived() {
  if (AboutUsVersionInfoPopup* popup = _popup.Get()) popup->SetPawToBackendDataReceivedColor();
}

void AboutUsOverlay::showInfoPanel() {
  if (engine::SceneObject* info = InfoPanel.Get()) info->SetActive(true);
  if (engine::SceneObject* about = AboutContent.Get()) about->SetActive(false);
}

void AboutUsOverlay::hideInfoPanel() {
  if (engine::SceneObject* info = InfoPanel.Get()) info->SetActive(false);
  if (engine::SceneObject* about = AboutContent.Get()) about->SetActive(true);
}

}  // namespace QZ::MyCenter::SubServices::About::UI
