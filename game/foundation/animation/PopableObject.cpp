/*
 * Records each renderer's scale and shrinks it to zero on Awake, then grows it back to that scale
 * on PopUp.
 */
#include "game/foundation/animation/PopableObject.h"

#include "engine/tween/Tweens.h"

namespace farm {

void PopableObject::Awake() {
  defaultRendererScales.clear();
  for (auto& renderer : renderers) {
    // An empty slot still gets an entry, which keeps both lists matched by index.
    defaultRendererScales.push_back(renderer ? renderer->LocalScale() : engine::Vector3::One());
    if (renderer) renderer->SetLocalScale(engine::Vector3::Zero());
  }
}

void PopableObject::OnDestroy() {
  for (auto& renderer : renderers) {
    if (renderer) engine::Tweens::Kill(renderer.Get());
  }
}

void PopableObject::PopUp(float popTime) {
  if (!isUp) {
    for (size_t i = 0; i < renderers.size(); ++i) {
      if (renderers[i]) engine::Tweens::Scale(renderers[i].Get(), defaultRendererScales[i], popTime).SetEase(engine::Ease::OutBack);
    }
  }
  // Set when the growth starts, not when it ends, so a second call starts no new tweens.
  isUp = true;
}

}  // namespace farm
