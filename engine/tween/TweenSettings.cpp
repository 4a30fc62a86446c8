/*
 * Writes each fluent setting straight into the pooled state that the handle resolves to. A handle
 * that resolves to nothing makes the call do nothing, and the handle is still returned so a chain
 * can go on. Some settings are also dropped by state: a delay once the tween has a parent, the
 * start-shaping ones once it has started.
 */
#include "engine/tween/TweenSettings.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

namespace engine {

// Unset is replaced by the service's default at the time of the call, so a later change of that
// default does not reach this tween. Custom without stored keys keeps the previous ease, because
// there would be no curve to evaluate.
template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease) const {
  TweenState* s = Resolve();
  if (!s) return Me();
  if (ease == Ease::Unset) ease = FindService()->DefaultEase();
  if (ease == Ease::Custom && s->curve.keys.empty()) return Me();
  s->ease = ease;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease, float overshoot) const {
  if (TweenState* s = Resolve()) s->easeParams.overshoot = overshoot;
  return SetEase(ease);
}

template <class Self>
Self TweenSettings<Self>::SetEase(Ease ease, float amplitude, float period) const {
  if (TweenState* s = Resolve()) {
    s->easeParams.amplitude = amplitude;
    s->easeParams.period = period;
  }
  return SetEase(ease);
}

template <class Self>
Self TweenSettings<Self>::SetEase(const AnimationCurve& curve) const {
  TweenState* s = Resolve();
  if (!s || curve.keys.empty()) return Me();
  // The keys are copied into the state's own buffer, so the caller's curve need not outlive the
  // call.
  s->curve.keys.assign(curve.keys.begin(), curve.keys.end());
  s->ease = Ease::Custom;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetDelay(float seconds) const {
  // A nested tween's delay is part of the span its sequence is measured by, so it is fixed by
  // then. Negative values and NaN fail the comparison and become 0.
  if (TweenState* s = Resolve(); s && !s->parent) s->delay = seconds > 0.0f ? seconds : 0.0f;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetLoops(int loops, LoopType type) const {
  TweenState* s = Resolve();
  if (!s) return Me();
  s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  s->loopType = type;
  // An endless child has no finite span to place on a timeline, so it plays once.
  if (s->parent && s->Infinite()) s->loops = 1;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetSpeedBased(bool speedBased) const {
  // By the time the tween has started, the speed has already been turned into seconds.
  if (TweenState* s = Resolve(); s && !s->started) s->speedBased = speedBased;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetRelative(bool relative) const {
  if (TweenState* s = Resolve(); s && !s->started) s->relative = relative;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetUpdate(TweenUpdate update) const {
  if (TweenState* s = Resolve()) s->update = update;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetAutoKill(bool autoKill) const {
  if (TweenState* s = Resolve()) s->autoKill = autoKill;
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetId(std::string_view id) const {
  if (TweenState* s = Resolve()) s->id.assign(id);
  return Me();
}

template <class Self>
Self TweenSettings<Self>::SetTarget(const Object* target) const {
  // Without a target of its own a tweener stays tied to what it tweens.
  if (TweenState* s = Resolve()) s->target = target ? target->Handle() : s->subject;
  return Me();
}

// There is one slot per event: a second call replaces the earlier callback, and an empty function
// removes it.
template <class Self>
Self TweenSettings<Self>::OnStart(std::function<void()> callback) const {
  if (TweenState* s = Resolve()) s->onStart = std::move(callback);
  return Me();
}

template <class Self>
Self TweenSettings<Self>::OnUpdate(std::function<void()> callback) const {
  if (TweenState* s = Resolve()) s->onUpdate = std::move(callback);
  return Me();
}

template <class Self>
Self TweenSettings<Self>::OnStepComplete(std::function<void()> callback) const {
  if (TweenState* s = Resolve()) s->onStepComplete = std::move(callback);
  return Me();
}

template <class Self>
Self TweenSettings<Self>::OnComplete(std::function<void()> callback) const {
  if (TweenState* s = Resolve()) s->onComplete = std::move(callback);
  return Me();
}

template <class Self>
Self TweenSettings<Self>::OnKill(std::function<void()> callback) const {
  if (TweenState* s = Resolve()) s->onKill = std::move(callback);
  return Me();
}

// The member bodies live in this source file, so a further handle type needs its own instantiation
// here to link.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

}  // namespace engine
