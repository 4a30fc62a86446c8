/*
 * Declares the about page as a component whose widgets are references filled in from outside
 * through Reflect, while its private state is built at run time. Initialize prepares that state,
 * Show and Hide then move the page between its two states, and the public actions carry events out
 * to whoever subscribes. The .cpp checks each widget reference for null before using it, so a page
 * without one of them still works with the rest.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/Action.h"
#include "modules/mycenter/about/AboutUsVersionInfoPopup.h"
#include "modules/mycenter/ui/QZMyCenterUIButton.h"

namespace QZ::MyCenter::SubServices::About::UI {

// The about-us page: the app icon and version, the brand-introduction button, the version pop-up.
// Kept across scene loads; hidden by its close button or the back key.
class AboutUsOverlay : public engine::Component {
  ENGINE_TYPE(AboutUsOverlay, engine::Component)

 public:
  engine::Ref<Core::UI::QZMyCenterUIButton> _closeButton;
  engine::Ref<Core::UI::QZMyCenterUIButton> _brandIntroductionButton;
  // InfoPanel and AboutContent take turns: showInfoPanel activates the first and deactivates the
  // second, hideInfoPanel does the reverse.
  engine::Ref<engine::SceneObject> InfoPanel;
  engine::Ref<engine::SceneObject> AboutContent;
  engine::Ref<engine::RawImage> _appIconRawImage;
  engine::Ref<Core::UI::QZMyCenterUIButton> _versionNumberButton;
  engine::Ref<engine::Text> _versionNumberText;

  // The strings are the names under which fields and methods are registered, so renaming a C++
  // member leaves them unchanged unless they are edited here too.
  static void Reflect(engine::Fields<AboutUsOverlay>& f) {
    f.Add("_closeButton", &AboutUsOverlay::_closeButton)
        .Add("_brandIntroductionButton", &AboutUsOverlay::_brandIntroductionButton)
        .Add("InfoPanel", &AboutUsOverlay::InfoPanel)
        .Add("AboutContent", &AboutUsOverlay::AboutContent)
        .Add("_appIconRawImage", &AboutUsOverlay::_appIconRawImage)
        .Add("_versionNumberButton", &AboutUsOverlay::_versionNumberButton)
        .Add("_versionNumberText", &AboutUsOverlay::_versionNumberText)
        .Method("showInfoPanel", &AboutUsOverlay::showInfoPanel)
        .Method("hideInfoPanel", &AboutUsOverlay::hideInfoPanel);
  }

  void Initialize();
  void Show();
  void Hide();
  void SetAppIconImage(const std::string& pathInResources);
  void SetBackendDataIndicatorStateToReceived();
  void showInfoPanel();
  void hideInfoPanel();
  // Null when Initialize found no pop-up among the children.
  AboutUsVersionInfoPopup* Popup() const { return _popup.Get(); }

  void Update() override;

  Base::Action<> OnBrandIntroductionButtonPressed;
  Base::Action<> OnWriteReviewButtonPressed;
  Base::Action<> OnPrivacyPolicyButtonPressed;
  Base::Action<> OnNewsLetterButtonPressed;
  Base::Action<> OnOverlayHidden;

 private:
  std::vector<engine::Ref<Core::UI::QZMyCenterUIButton>> _buttons;
  engine::Ref<AboutUsVersionInfoPopup> _popup;
  // Carries the icon's path from SetAppIconImage to each later Show; while it is empty, Show loads
  // nothing.
  std::string _iconResourcesPath;
};

}  // namespace QZ::MyCenter::SubServices::About::UI
