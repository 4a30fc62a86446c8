#pragma once
#include "engine/core/Component.h"

namespace QZ::MyCenter::Core::UI {

// A start-screen button that grows in and shrinks out over a second, and may be tapped only
// while it stands at full size. What "tappable" means is the holder's.
class ScaleToggle : public engine::Component {
  ENGINE_TYPE(ScaleToggle, engine::Component)

 public:
  static constexpr float _scaleDuration = 1.0f;

  bool IsBehaviour() const override { return false; }

  void Show(bool instantly);
  void Hide(bool instantly);
  // Stops the motions without their completions.
  void StopMotions();

 protected:
  virtual void ToggleInteractable(bool toggle) = 0;
};

}  // namespace QZ::MyCenter::Core::UI
