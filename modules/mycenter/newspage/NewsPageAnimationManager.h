#pragma once
#include "framework/core/Action.h"
#include "modules/mycenter/ui/ScaleToggle.h"

namespace QZ::MyCenter::Core::NewsPage {

// The news button's scale-in and scale-out, like the centre's open button; whether it may be
// tapped is reported to the button's UI.
class NewsPageAnimationManager : public UI::ScaleToggle {
  ENGINE_TYPE(NewsPageAnimationManager, UI::ScaleToggle)

 public:
  static void Reflect(engine::Fields<NewsPageAnimationManager>&) {}

  // Hidden at once.
  void Initialize() { Hide(true); }
  void ToggleNewsPageUI(bool enable, bool instantly) {
    if (enable) Show(instantly);
    else Hide(instantly);
  }

  Base::Action<bool> OnToggleInteractable;

 protected:
  void ToggleInteractable(bool toggle) override { OnToggleInteractable.Invoke(toggle); }
};

}  // namespace QZ::MyCenter::Core::NewsPage
