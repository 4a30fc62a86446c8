#pragma once
#include "game/foundation/economy/GoodVisualizer.h"

namespace farm {

// A good's view with no art of its own: the object stands for the good. Test lines use it, and
// a line uses it until its own view is drawn.
class PlainGoodVisualizer : public GoodVisualizer {
  ENGINE_TYPE(PlainGoodVisualizer, GoodVisualizer)

 public:
  void RefreshGraphics() override {}
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
