/*
 * Flattens the active part of a subtree into a list of objects that carry layout components, then
 * crosses that list twice per axis: backwards to measure, forwards to place. The vertical passes
 * start only once the horizontal ones are done, so heights can be computed from final widths.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

struct Node {
  std::vector<LayoutGroup*> groups;
  std::vector<ContentSizeFitter*> fitters;
};

void Collect(RectTransform& rect, std::vector<Node>& nodes) {
  SceneObject* object = rect.GetSceneObject();
  if (!object || !object->ActiveInHierarchy()) return;
  Node node;
  for (Component* c : object->Components()) {
    if (!c->Enabled()) continue;
    if (auto* group = dynamic_cast<LayoutGroup*>(c)) node.groups.push_back(group);
    if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c)) node.fitters.push_back(fitter);
  }
  // Added before the recursion below, which gives the parent-first order both passes rely on. An
  // object without layout components adds no node, but its children are still visited.
  if (!node.groups.empty() || !node.fitters.empty()) nodes.push_back(node);
  for (Transform* child : rect.Children()) {
    if (auto* childRect = dynamic_cast<RectTransform*>(child)) Collect(*childRect, nodes);
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<Node> nodes;  // parents before children
  Collect(root, nodes);
  if (nodes.empty()) return;
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      for (LayoutGroup* group : it->groups) group->CalculateLayoutInput(axis);
    }
    for (Node& node : nodes) {
      // Fitters go before groups on the same object, so a group arranges its children inside the
      // already fitted rectangle.
      for (ContentSizeFitter* fitter : node.fitters) fitter->SetLayout(axis);
      for (LayoutGroup* group : node.groups) group->SetLayout(axis);
    }
  }
}

}  // namespace engine
