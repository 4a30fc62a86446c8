#pragma once
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Places the children in a row or a column, `spacing` apart. With child control the group
// sizes the children between their minimum and preferred sizes (sharing what is left by
// their flexible sizes); force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

  static void Reflect(Fields<HorizontalOrVerticalLayoutGroup>& fields) {
    fields.Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Add("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
  }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  virtual bool IsVertical() const { return false; }

 private:
  void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
};

}  // namespace engine
