#pragma once
#include <functional>
#include <string_view>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

// The fluent settings shared by tweens and sequences; each returns the handle itself, so
// calls chain: Tweens::Move(t, p, 1).SetEase(Ease::InOutQuad).OnComplete(...).
// Settings that shape the start (relative, speed-based) count only before the tween starts.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  TweenSettings() = default;

  Self SetEase(Ease ease) const;
  // Back eases: the overshoot (default 1.70158).
  Self SetEase(Ease ease, float overshoot) const;
  // Elastic eases: amplitude (below 1 counts as 1) and period (0 picks the standard one).
  Self SetEase(Ease ease, float amplitude, float period) const;
  // A curve over time 0..1 giving the eased progress; a curve without keys is ignored.
  Self SetEase(const AnimationCurve& curve) const;
  Self SetDelay(float seconds) const;
  // `loops` -1 repeats forever; 0 counts as 1.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The duration given when creating is then a speed (units, or degrees, per second).
  Self SetSpeedBased(bool speedBased = true) const;
  // The end value is added to the start value.
  Self SetRelative(bool relative = true) const;
  Self SetUpdate(TweenUpdate update) const;
  Self SetAutoKill(bool autoKill = true) const;
  Self SetId(std::string_view id) const;
  // The object the tween dies with and is found by; a transform tween still moves its transform
  // and dies with it too. Null returns a tweener to what it tweens.
  Self SetTarget(const Object* target) const;

  Self OnStart(std::function<void()> callback) const;
  Self OnUpdate(std::function<void()> callback) const;
  Self OnStepComplete(std::function<void()> callback) const;
  Self OnComplete(std::function<void()> callback) const;
  Self OnKill(std::function<void()> callback) const;

 protected:
  friend class TweenService;
  TweenSettings(uint32_t slot, uint32_t serial) : TweenHandle(slot, serial) {}
  explicit TweenSettings(const TweenHandle& handle) : TweenHandle(handle) {}

 private:
  Self Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
