/*
 * Holds its toggles as handles and resolves them at each use, skipping those that no longer
 * resolve. A toggle going on calls NotifyToggleOn, which sets the others off through Toggle::Set,
 * and that in turn asks AnyTogglesOn whether they may go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle->Handle()) == toggles_.end()) {
    toggles_.push_back(toggle->Handle());
  }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle->Handle()); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Walks a copy, since a callback may register or unregister toggles and so change toggles_.
  for (ObjectHandle h : std::vector<ObjectHandle>(toggles_)) {
    auto* other = dynamic_cast<Toggle*>(Object::Resolve(h));
    if (!other || other == toggle) continue;
    if (sendCallback) other->SetIsOn(false);
    else other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (ObjectHandle h : toggles_) {
    auto* t = dynamic_cast<Toggle*>(Object::Resolve(h));
    if (t && t->IsOn()) on.push_back(t);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // While allowSwitchOff is false, Toggle::Set turns the last one back on, so the rule is lifted
  // for the loop and then restored.
  const bool allowed = allowSwitchOff;
  allowSwitchOff = true;
  for (ObjectHandle h : std::vector<ObjectHandle>(toggles_)) {
    auto* t = dynamic_cast<Toggle*>(Object::Resolve(h));
    if (!t) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = allowed;
}

}  // namespace engine
