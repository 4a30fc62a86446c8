/*
 * Subscribes to the cut event of the SliceInput on the same object and to its connector's
 * completion event, and writes the cut and piece counts to the log on each.
 */
#include "game/lines/meshcut/SliceInputLogger.h"

#include <string>

#include "engine/core/Log.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/lines/meshcut/SliceInput.h"
#include "game/lines/meshcut/SliceVisualizer.h"

namespace farm {

void SliceInputLogger::Start() {
  SliceInput* input = GetComponent<SliceInput>();
  // Without an input there is nothing to observe, so no handler is attached.
  if (!input) return;
  input_ = engine::Ref<SliceInput>(input);
  Listen(input->OnCut, [this] {
    if (!input_) return;
    engine::Log::Info(Name() + " OnCut cuts " + std::to_string(input_->amountOfCuts) + " pieces " +
                      std::to_string(PieceCount()));
  });
  // The connector hands itself to its inputs when it starts, which may be after this.
  InputConnector* connector = input->connector ? input->connector.Get() : input->GetComponent<InputConnector>();
  if (connector) {
    Listen(connector->OnInputFullyPerformed, [this](int controllerId) {
      // Completions carrying another controller's id are skipped.
      if (!input_ || controllerId != input_->controllerId) return;
      engine::Log::Info(Name() + " InputComplete cuts " + std::to_string(input_->amountOfCuts) + " pieces " +
                        std::to_string(PieceCount()));
    });
  }
}

// Gives 0 when the input or its visualizer is gone, so the log handlers need no check of their
// own.
size_t SliceInputLogger::PieceCount() const {
  const SliceVisualizer* visualizer = input_ ? input_->sliceVisualizer.Get() : nullptr;
  return visualizer ? visualizer->vegetableParts.size() : 0;
}

}  // namespace farm
