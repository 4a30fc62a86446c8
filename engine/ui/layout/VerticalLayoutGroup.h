#pragma once
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Places its children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

 protected:
  bool IsVertical() const override { return true; }
};

}  // namespace engine
