/*
 * Builds, edits and samples keyframed curves. The lookups in Evaluate and AddKey are binary
 * searches, so both rely on keys being in ascending time order, which SetKeys establishes and
 * AddKey preserves by inserting in place. The constructors pass through SetKeys, and MoveKey is
 * built from RemoveKey and AddKey. Evaluate handles the ends itself and leaves the span between
 * two neighbouring keys to EvaluateSegment.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
  float span = to.time - from.time;
  if (span <= 0.0f) return from.value;
  // An infinite slope would turn the blend below into infinity or NaN, so a stepped segment
  // returns early.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  float t = (time - from.time) / span;
  float t2 = t * t;
  float t3 = t2 * t;
  float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  float h10 = t3 - 2.0f * t2 + t;
  float h01 = -2.0f * t3 + 3.0f * t2;
  float h11 = t3 - t2;
  // Tangents are slopes per second while t runs 0..1, hence the factor span. With values 0 to 1
  // and flat tangents, t = 0.25 gives h01 = 0.15625, a slow start.
  return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) { SetKeys(keyframes); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) { SetKeys(std::move(keyframes)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero below; the single key keeps valueStart and drops valueEnd.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave time strictly between the first and last key, so next is neither begin
  // nor end and next - 1 exists.
  auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe(time, 0.0f), EarlierThan);
  return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
  if (at != keys.end() && at->time == key.time) return -1;
  auto inserted = keys.insert(at, key);
  return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= Length()) return -1;
  Keyframe previous = keys[static_cast<size_t>(index)];
  // Removing first frees the key's own time, so a key can change value or tangents without moving.
  RemoveKey(index);
  int moved = AddKey(key);
  if (moved < 0) AddKey(previous);
  return moved;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys.erase(keys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keyframes) {
  // Unlike AddKey, this keeps keys that share a time, in the order given. With times 0, 1, 1, 2,
  // Evaluate(1) starts from the second of the pair, so the curve jumps there.
  std::stable_sort(keyframes.begin(), keyframes.end(), EarlierThan);
  keys = std::move(keyframes);
}

}  // namespace engine
