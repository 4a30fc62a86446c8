/*
 * Gives bound events a single component to call instead of the flow and the animator themselves.
 * Awake and Start each raise an event of their own, so whatever is bound to them runs at those two
 * moments. Calls then come in by registered name or from code and go on to whichever of the two
 * references is set.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UIEvent.h"
#include "game/foundation/effects/AnimatedFlow.h"

namespace farm {

// Scene events and animation events reach a honey machine's flow and animator through here.
class HoneyAnimationCall : public engine::Component {
  ENGINE_TYPE(HoneyAnimationCall, engine::Component)

 public:
  // The strings are the names these members are registered under, so renaming a member does not
  // change them. SetAnimateJamColor is not in the list.
  static void Reflect(engine::Fields<HoneyAnimationCall>& f) {
    f.Add("jamFlow", &HoneyAnimationCall::jamFlow)
        .Add("honeyAnimator", &HoneyAnimationCall::honeyAnimator)
        .Add("AwakeHandler", &HoneyAnimationCall::AwakeHandler)
        .Add("StartHandler", &HoneyAnimationCall::StartHandler)
        .Add("JamPlayHandler", &HoneyAnimationCall::JamPlayHandler)
        .Method("AnimateJam", &HoneyAnimationCall::AnimateJam)
        .Method("PlayAnimatorByName", &HoneyAnimationCall::PlayAnimatorByName);
  }

  engine::Ref<AnimatedFlow> jamFlow;
  engine::Ref<engine::Animator> honeyAnimator;
  engine::UIEvent<> AwakeHandler;
  engine::UIEvent<> StartHandler;
  engine::UIEvent<> JamPlayHandler;

  void Awake() override { AwakeHandler.Invoke(); }
  void Start() override { StartHandler.Invoke(); }
  void AnimateJam();
  void SetAnimateJamColor(engine::Color color);
  void PlayAnimatorByName(std::string stateName);
};

}  // namespace farm
