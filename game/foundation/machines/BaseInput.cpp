/*
 * Forwards an input's progress and completion to its connector, and drops them silently while
 * there is none. Progress can go out under another id than the input's own, as DragInput does with
 * a target's index; completion always carries controllerId.
 */
#include "game/foundation/machines/BaseInput.h"

#include "game/foundation/machines/InputConnector.h"

namespace farm {

void BaseInput::Initialize(int newControllerId, InputConnector* newConnector) {
  controllerId = newControllerId;
  connector = engine::Ref<InputConnector>(newConnector);
}

void BaseInput::InputProgressing(float progress, const engine::TypeInfo& kind) {
  InputProgressing(progress, controllerId, kind);
}

void BaseInput::InputProgressing(float progress, int overriddenControllerId, const engine::TypeInfo& kind) {
  // Before the connector's first frame an input belongs to no machine yet.
  if (InputConnector* owner = connector.Get()) owner->InputProgressing(overriddenControllerId, progress, &kind);
}

void BaseInput::InputComplete() {
  if (InputConnector* owner = connector.Get()) owner->InputComplete(controllerId);
}

}  // namespace farm
