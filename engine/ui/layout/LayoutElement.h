#pragma once
#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes a layout group sees for its object; a negative value leaves that size
// to the object's content.
class LayoutElement : public Component {
  ENGINE_TYPE(LayoutElement, Component)

 public:
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;

  static void Reflect(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("minWidth", &LayoutElement::minWidth)
        .Add("minHeight", &LayoutElement::minHeight)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("preferredHeight", &LayoutElement::preferredHeight)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight);
  }

  bool IsBehaviour() const override { return false; }
};

}  // namespace engine
