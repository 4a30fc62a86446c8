/*
 * Answers size queries in two stages: an enabled LayoutElement that sets the value wins outright,
 * and only without one is the object's content measured. All three size queries share Get, which
 * picks the field or total by kind and axis. No result is kept between calls, so a group's totals
 * must have been calculated for the axis before they are read here.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

enum class Kind { Min, Preferred, Flexible };

float Override(const LayoutElement& e, Kind kind, int axis) {
  switch (kind) {
    case Kind::Min: return axis == 0 ? e.minWidth : e.minHeight;
    case Kind::Preferred: return axis == 0 ? e.preferredWidth : e.preferredHeight;
    case Kind::Flexible: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
  }
  return -1.0f;
}

// What the content asks for (groups, texts, images); the largest when several do.
float FromContent(const SceneObject& object, Kind kind, int axis) {
  // Starting at 0 means that a negative size from a component never gets through. Texts and images
  // count for the preferred size only; their minimum and flexible sizes stay 0.
  float value = 0.0f;
  for (Component* c : object.Components()) {
    if (!c->Enabled()) continue;
    if (auto* group = dynamic_cast<LayoutGroup*>(c)) {
      const float v = kind == Kind::Min ? group->TotalMinSize(axis)
                                        : (kind == Kind::Preferred ? group->TotalPreferredSize(axis)
                                                                   : group->TotalFlexibleSize(axis));
      value = std::max(value, v);
    } else if (auto* text = dynamic_cast<Text*>(c); text && kind == Kind::Preferred) {
      value = std::max(value, axis == 0 ? text->PreferredWidth() : text->PreferredHeight());
    } else if (auto* image = dynamic_cast<Image*>(c); image && kind == Kind::Preferred) {
      value = std::max(value, image->PreferredSize()[axis]);
    }
  }
  return value;
}

float Get(const RectTransform& rect, Kind kind, int axis) {
  const SceneObject* object = rect.GetSceneObject();
  if (!object) return 0.0f;
  for (LayoutElement* e : object->GetComponents<LayoutElement>()) {
    if (!e->Enabled()) continue;
    const float v = Override(*e, kind, axis);
    // A negative field means "not set" and passes the question on, while an explicit 0 is an
    // answer that hides the content's size. With minWidth -1 on the first element and 50 on the
    // second, the result is 50.
    if (v >= 0.0f) return v;
  }
  return FromContent(*object, kind, axis);
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) { return Get(rect, Kind::Min, axis); }

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
  // The preferred size never falls below the minimum: minimum 80 and preferred 50 give 80.
  return std::max(MinSize(rect, axis), Get(rect, Kind::Preferred, axis));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) { return Get(rect, Kind::Flexible, axis); }

bool LayoutUtility::Ignores(const RectTransform& rect) {
  const SceneObject* object = rect.GetSceneObject();
  if (!object) return true;
  for (LayoutElement* e : object->GetComponents<LayoutElement>()) {
    if (e->Enabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace engine
