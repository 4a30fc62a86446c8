#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

class SliceInput;

// A debugging aid for scenes with a cutting board: logs every counted cut of the input on the
// same object and its completion, with the number of pieces then on the board.
class SliceInputLogger : public engine::Component {
  ENGINE_TYPE(SliceInputLogger, engine::Component)

 public:
  void Start() override;

 private:
  size_t PieceCount() const;
  engine::Ref<SliceInput> input_;
};

}  // namespace farm
