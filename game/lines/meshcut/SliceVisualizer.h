#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// The vegetable pieces lying on the cutting board, each with its own cutter.
class SliceVisualizer : public engine::Component {
  ENGINE_TYPE(SliceVisualizer, engine::Component)

 public:
  std::vector<engine::Ref<engine::SceneObject>> vegetableParts;

  static void Reflect(engine::Fields<SliceVisualizer>& f) { f.Add("vegetableParts", &SliceVisualizer::vegetableParts); }
  bool IsBehaviour() const override { return false; }

  // Lists the piece and lays it on the board; a whole vegetable sits at the board's own pose.
  void Add(engine::SceneObject* piece, bool isWhole);
};

}  // namespace farm
