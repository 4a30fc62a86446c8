#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
  ENGINE_TYPE(ToggleGroup, Component)

 public:
  bool allowSwitchOff = false;

  static void Reflect(Fields<ToggleGroup>& fields) { fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

  bool IsBehaviour() const override { return false; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<ObjectHandle> toggles_;
};

}  // namespace engine
