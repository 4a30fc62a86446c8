#pragma once
#include "engine/core/Component.h"

namespace farm {

// A sweat drop that runs down and is gone.
class CowSweat : public engine::Component {
  ENGINE_TYPE(CowSweat, engine::Component)

 public:
  void Start() override;
};

}  // namespace farm
