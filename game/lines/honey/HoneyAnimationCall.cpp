/*
 * Passes each call on only if its flow or animator is there, and raises JamPlayHandler only when
 * StartToAnimate reports true, so a refused start raises nothing.
 */
#include "game/lines/honey/HoneyAnimationCall.h"

namespace farm {

void HoneyAnimationCall::AnimateJam() {
  AnimatedFlow* flow = jamFlow.Get();
  if (flow && flow->StartToAnimate()) JamPlayHandler.Invoke();
}

void HoneyAnimationCall::SetAnimateJamColor(engine::Color color) {
  if (AnimatedFlow* flow = jamFlow.Get()) flow->SetJamColor(color);
}

void HoneyAnimationCall::PlayAnimatorByName(std::string stateName) {
  if (engine::Animator* animator = honeyAnimator.Get()) animator->Play(stateName);
}

}  // namespace farm
