#pragma once
#include "engine/core/Component.h"

namespace engine {

// Alpha, interactivity and touch blocking for a whole subtree. Groups multiply down the
// hierarchy; one that ignores its parents starts afresh. A group that does not block
// raycasts lets touches pass through every graphic below it.
class CanvasGroup : public Component {
  ENGINE_TYPE(CanvasGroup, Component)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Reflect(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }

  bool IsBehaviour() const override { return false; }

  // What the enabled groups above (and on) `object` allow.
  static bool AllowsRaycasts(const SceneObject* object);
  static bool AllowsInteraction(const SceneObject* object);
  static float CombinedAlpha(const SceneObject* object);
};

}  // namespace engine
