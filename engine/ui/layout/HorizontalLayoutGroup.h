#pragma once
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Places its children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

 protected:
  bool IsVertical() const override { return false; }
};

}  // namespace engine
