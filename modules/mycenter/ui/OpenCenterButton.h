#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "modules/mycenter/ui/ScaleToggle.h"

namespace QZ::MyCenter::Core::UI {

// The small button on the start screen that opens the centre; it scales in and out.
class OpenCenterButton : public ScaleToggle {
  ENGINE_TYPE(OpenCenterButton, ScaleToggle)

 public:
  // Finds the button and hides at once.
  void Initialize();
  void AddOnClickListener(std::function<void()> onClickAction);
  void ToggleButton(bool show, bool instantly);
  void Dispose() { StopMotions(); }

  engine::Button* GetButton() const { return _button.Get(); }

 protected:
  void ToggleInteractable(bool toggle) override;

 private:
  engine::Ref<engine::Button> _button;
};

}  // namespace QZ::MyCenter::Core::UI
