#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/ISubmitHandler.h"

namespace engine {

// A control that raises onClick when clicked (or submitted) while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGINE_TYPE(Button, Selectable)

 public:
  UIEvent<> onClick;

  static void Reflect(Fields<Button>& fields) { fields.Add("onClick", &Button::onClick); }

  // What a click does: onClick, unless the button is inactive or not interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(PointerEventData& eventData) override;
};

}  // namespace engine
