/*
 * Flips the active flag of a chosen scene object each time the reflected ToggleEnable method is
 * called.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// Switches an object on and off from a scene event.
class EnablerDisabler : public engine::Component {
  ENGINE_TYPE(EnablerDisabler, engine::Component)

 public:
  static void Reflect(engine::Fields<EnablerDisabler>& f) {
    f.Add("go", &EnablerDisabler::go).Method("ToggleEnable", &EnablerDisabler::ToggleEnable);
  }

  engine::Ref<engine::SceneObject> go;

  void ToggleEnable() {
    // Reads the object's own flag, not its state in the hierarchy, so an inactive parent does not
    // affect the toggle.
    if (engine::SceneObject* target = go.Get()) target->SetActive(!target->ActiveSelf());
  }

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
