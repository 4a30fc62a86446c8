/*
 * Answers what the canvas groups on and above an object permit, by climbing the parents afresh on
 * each query. The two yes/no queries stop at the first group that refuses, while the alpha query
 * multiplies its way through the whole climb.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject* object, F&& visit) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    bool stop = false;
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->ignoreParentGroups;
    }
    // Tested after the inner loop, so the other groups on the same object still count when one of
    // them ignores its parents.
    if (stop) return;
  }
}

}  // namespace

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) {
    allowed = group.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) {
    allowed = group.interactable;
    return allowed;
  });
  return allowed;
}

float CanvasGroup::CombinedAlpha(const SceneObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&alpha](const CanvasGroup& group) {
    // Clamped per group, so an alpha of 3 cannot cancel out a parent's 0.5.
    alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
    return true;
  });
  return alpha;
}

}  // namespace engine
