#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/IBeginDragHandler.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IEndDragHandler.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/core/Callback.h"
#include "framework/core/IQZBaseInitializable.h"

namespace QZ::Base::TestMode::Services {

// The look of a panel button.
struct QZBaseTestModeButtonConfig {
  std::string buttonText;
  engine::Color buttonColor = engine::Color::White();
  const std::string& ButtonText() const { return buttonText; }
  engine::Color ButtonColor() const { return buttonColor; }

  static void Reflect(engine::Fields<QZBaseTestModeButtonConfig>& f) {
    f.Add("buttonText", &QZBaseTestModeButtonConfig::buttonText).Add("buttonColor", &QZBaseTestModeButtonConfig::buttonColor);
  }
};

// A panel button that also carries the panel when dragged.
class QZBaseTestModeButton : public engine::Button,
                             public IQZBaseInitializable,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
  ENGINE_TYPE(QZBaseTestModeButton, engine::Button)

 public:
  using DragHandler = engine::Event<const engine::PointerEventData&>;
  static constexpr float TransparentAlpha = 0.5f;

  static void Reflect(engine::Fields<QZBaseTestModeButton>& f) {
    f.Add("buttonImage", &QZBaseTestModeButton::buttonImage).Add("buttonText", &QZBaseTestModeButton::buttonText);
  }

  engine::Ref<engine::Image> buttonImage;
  engine::Ref<engine::Text> buttonText;

  DragHandler OnButtonBeginDrag;
  DragHandler OnButtonDrag;
  DragHandler OnButtonEndDrag;

  void Initialize() override;
  bool IsDragged() const { return isDragged; }
  void ApplyConfig(const QZBaseTestModeButtonConfig& config);
  QZBaseTestModeButtonConfig GetConfig() const;
  void ToggleButtonInstantly(bool in);
  void AnimateButton(bool in, float duration, Callback<> completion = {});
  void ToggleAlpha(bool transparent);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  bool isDragged = false;
};

}  // namespace QZ::Base::TestMode::Services
