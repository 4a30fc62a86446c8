/*
 * Builds small UI trees for tests: a canvas as the root, rectangles nested under it and graphics
 * on those rectangles. A canvas's transform or an earlier rectangle serves as the parent of the
 * next one. The builders return the component a test goes on to configure, not the object that
 * carries it.
 */
#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A root canvas in overlay mode.
inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

// With equal anchors `size` is the whole size. With anchors {0, 1} and {1, 1} the width is added
// to the parent's, so {0, 40} gives a full-width strip 40 high.
inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                       engine::Vector2 size) {
  engine::SceneObject* object = engine::SceneObject::Create(name, parent);
  auto* rect = object->UseTransform<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// A rectangle of `size` centred at `center` of its parent's rectangle (anchors in the middle).
inline engine::RectTransform* MakeCentered(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                                           engine::Vector2 size) {
  return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size);
}

template <class G>
G* AddGraphic(engine::RectTransform* rect) {
  return rect->GetSceneObject()->AddComponent<G>();
}

}  // namespace uitest
