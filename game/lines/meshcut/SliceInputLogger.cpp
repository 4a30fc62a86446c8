#include "game/lines/meshcut/SliceInputLogger.h"

#include <string>

#include "engine/core/Log.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/lines/meshcut/SliceInput.h"
#include "game/lines/meshcut/SliceVisualizer.h"

namespace farm {

void SliceInputLogger::Start() {
  SliceInput* input = GetComponent<SliceInput>();
  if (!input) return;
  input_ = engine::Ref<SliceInput>(input);
  Listen(input->OnCut, [this] {
    if (!input_) return;
    engine::Log::Info(Name() + " OnCut cuts " + std::to_string(input_->amountOfCuts) + " pieces " +
                      std::to_string(PieceCount()));
  });
  if (InputConnector* connector = input->connector.Get()) {
    Listen(connector->OnInputFullyPerformed, [this](int controllerId) {
      if (!input_ || controllerId != input_->controllerId) return;
      engine::Log::Info(Name() + " InputComplete cuts " + std::to_string(input_->amountOfCuts) + " pieces " +
                        std::to_string(PieceCount()));
    });
  }
}

size_t SliceInputLogger::PieceCount() const {
  const SliceVisualizer* visualizer = input_ ? input_->sliceVisualizer.Get() : nullptr;
  return visualizer ? visualizer->vegetableParts.size() : 0;
}

}  // namespace farm
