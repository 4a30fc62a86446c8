#pragma once
#include "engine/core/Component.h"

namespace farm {

// Keeps its object across scene loads from its first frame on.
class DontDestroy : public engine::Component {
  ENGINE_TYPE(DontDestroy, engine::Component)

 public:
  static void Reflect(engine::Fields<DontDestroy>&) {}
  void Start() override;
};

}  // namespace farm
