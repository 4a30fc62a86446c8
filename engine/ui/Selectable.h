#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteState.h"
#include "engine/ui/events/IDeselectHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerEnterHandler.h"
#include "engine/ui/events/IPointerExitHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"
#include "engine/ui/events/ISelectHandler.h"

namespace engine {

// Base of the controls: interactable or not (canvas groups above may forbid it), a state
// (normal, highlighted, pressed, selected, disabled) and a transition that shows the state on
// the target graphic, by tint or by sprite.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  ENGINE_TYPE(Selectable, Component)

 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
  // With None a press does not select the control.
  enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;
  NavigationMode navigation = NavigationMode::Automatic;

  static void Reflect(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable_)
        .Add("transition", &Selectable::transition)
        .Add("colors", &Selectable::colors)
        .Add("spriteState", &Selectable::spriteState)
        .Add("targetGraphic", &Selectable::targetGraphic)
        .Add("navigation", &Selectable::navigation);
  }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // The own flag and what the canvas groups above allow.
  virtual bool IsInteractable() const;
  SelectionState CurrentSelectionState() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Shows the current state; at once, or with the colours' fade.
  void EvaluateAndTransition(bool instant = false);
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool lastInteractable_ = true;
};

}  // namespace engine
