#pragma once
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/PopableObject.h"

namespace farm {

// Pops its renderers up and plays its cutscenes; up once the longest cutscene has run.
class CutscenePopUpObject : public PopableObject {
  ENGINE_TYPE(CutscenePopUpObject, PopableObject)

 public:
  static void Reflect(engine::Fields<CutscenePopUpObject>& f) { f.Add("cutscenes", &CutscenePopUpObject::cutscenes); }

  std::vector<engine::Ref<engine::PlayableDirector>> cutscenes;
  float elapsedAnimationPercentage = 0.0f;
  int currentlyPoppingObjects = 0;

  void Awake() override;
  void PopUp(float popTime) override;
  float GetElapsedAnimationPercentage() const override { return elapsedAnimationPercentage; }
  void OnPopUpComplete() override;
};

}  // namespace farm
