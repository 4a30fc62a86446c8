#include "game/foundation/hints/HintTweenObject.h"

#include "engine/tween/Tweens.h"

namespace farm {

void HintTweenObject::Awake() {
  tweens.clear();
  for (engine::AuthoredTween* tween : GetSceneObject()->GetComponents<engine::AuthoredTween>()) tweens.emplace_back(tween);
}

// The tweens are reached by their target, this object, so tweens made on it in code replay too.
void HintTweenObject::PlayHintAnimation() {
  engine::Tweens::Restart(GetSceneObject(), true);
  engine::Tweens::Play(GetSceneObject());
}

void HintTweenObject::PauseTweens() { engine::Tweens::Pause(GetSceneObject()); }

}  // namespace farm
