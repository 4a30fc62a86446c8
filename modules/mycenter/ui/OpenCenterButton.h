#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace QZ::MyCenter::Core::UI {

// The small button on the start screen that opens the centre; it scales in and out.
class OpenCenterButton : public engine::Component {
  ENGINE_TYPE(OpenCenterButton, engine::Component)

 public:
  static constexpr float _scaleDuration = 1.0f;

  bool IsBehaviour() const override { return false; }

  // Finds the button and hides at once.
  void Initialize();
  void AddOnClickListener(std::function<void()> onClickAction);
  void ToggleButton(bool show, bool instantly);
  // Stops the motions without their completions.
  void Dispose();

  engine::Button* GetButton() const { return _button.Get(); }

 private:
  void Show(bool instantly);
  void Hide(bool instantly);
  void ToggleInteractable(bool toggle);
  void StopMotions();

  engine::Ref<engine::Button> _button;
};

}  // namespace QZ::MyCenter::Core::UI
