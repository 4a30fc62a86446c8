#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its rectangle to its content's minimum or preferred size (a text's, or the layout
// group's on the same object), per axis.
class ContentSizeFitter : public Component {
  ENGINE_TYPE(ContentSizeFitter, Component)

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  static void Reflect(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit).Add("verticalFit", &ContentSizeFitter::verticalFit);
  }

  bool IsBehaviour() const override { return false; }
  void SetLayout(int axis);
};

}  // namespace engine
