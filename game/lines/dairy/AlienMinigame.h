/*
 * Declares the UFO component with its scene references, its wait and flight tuning, and the state
 * its steps hand on to one another. Reflect exposes the six scene references; the cow refs, timer
 * handle and sound id are filled while the game runs. The later steps come seconds after the cow
 * was chosen, so they test her refs again before using them.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/AlienFaceAnimation.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// The UFO: after a long wait it comes for an idle or walking cow, lifts her, gets stuck, lets her
// go and flies home for good.
class AlienMinigame : public engine::Component {
  ENGINE_TYPE(AlienMinigame, engine::Component)

 public:
  enum class AlienStates { None = 0, FlyingToCow = 1, BeamingCow = 2, FlyingHome = 3 };
  static constexpr float _movementSpeed = 2.5f;
  // Where FlyHome sends the UFO. Start does not place it here, so its first position comes from
  // the scene.
  static constexpr engine::Vector3 _startPosition{-16.0f, 4.0f, -1.0f};
  // Seconds; each wait is drawn anew between these two bounds.
  static constexpr float kMinWait = 60.0f;
  static constexpr float kMaxWait = 90.0f;

  static void Reflect(engine::Fields<AlienMinigame>& f) {
    f.Add("lightBeamObj", &AlienMinigame::lightBeamObj)
        .Add("groundLightObj", &AlienMinigame::groundLightObj)
        .Add("alienSVGTransform", &AlienMinigame::alienSVGTransform)
        .Add("alienFaceAnimation", &AlienMinigame::alienFaceAnimation)
        .Add("alienTearsAnimation", &AlienMinigame::alienTearsAnimation)
        .Add("ufoLightsAnimation", &AlienMinigame::ufoLightsAnimation);
  }

  engine::Ref<engine::SceneObject> lightBeamObj;
  engine::Ref<engine::SceneObject> groundLightObj;
  engine::Ref<engine::Transform> alienSVGTransform;
  engine::Ref<AlienFaceAnimation> alienFaceAnimation;
  engine::Ref<SvgAnimator> alienTearsAnimation;
  engine::Ref<SvgAnimator> ufoLightsAnimation;

  // One handle is enough for the whole chain, because a step sets a new timer only after the
  // previous one has fired.
  Helper::InvokeHandle activeInvoke;
  engine::Ref<AiCowBrain> selectedCow;
  engine::Ref<engine::Transform> cowTransform;
  engine::Ref<engine::Transform> cowParent;
  // -1 while no flight sound is held.
  int flySoundId = -1;

  void Start() override;
  void OnDestroy() override;

 private:
  void StartWait();
  void LookForCow();
  void FlyTo(engine::Vector3 target, std::function<void()> onArrive);
  void ArrivedAtCow();
  void Stuck();
  void FlyHome();
  void SetFace(AlienFaceAnimationStates face);
};

}  // namespace farm
