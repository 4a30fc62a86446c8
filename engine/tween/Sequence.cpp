/*
 * Places tweens, gaps and callbacks on a timeline by resolving handles to their states and giving
 * the tween service a start time. timelineEnd is where the next appended item goes, and lastStart
 * is where a joined one goes. A handle that no longer resolves makes the call do nothing, and the
 * sequence is returned either way so calls can be chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenService.h"

namespace engine {
Sequence Sequence::Append(const TweenHandle& tween) const {
  TweenState* s = Resolve();
  TweenState* child = ResolveOf(tween);
  if (s && child) FindService()->AddToSequence(*s, *child, s->timelineEnd, false);
  return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
  TweenState* s = Resolve();
  TweenState* child = ResolveOf(tween);
  if (s && child) FindService()->AddToSequence(*s, *child, s->lastStart, false);
  return *this;
}

Sequence Sequence::Insert(float time, const TweenHandle& tween) const {
  TweenState* s = Resolve();
  TweenState* child = ResolveOf(tween);
  // A negative time is placed at 0.
  if (s && child) FindService()->AddToSequence(*s, *child, time > 0.0f ? time : 0.0f, false);
  return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
  TweenState* s = Resolve();
  TweenState* child = ResolveOf(tween);
  if (s && child) FindService()->AddToSequence(*s, *child, 0.0, true);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  TweenState* s = Resolve();
  if (!s || s->started || seconds <= 0.0f) return *this;
  // A gap stores no item, it only moves the end: after a 2 second tween and a 1 second gap, the
  // next Append starts at 3. lastStart stays put, so a Join still lines up with the last tween.
  s->timelineEnd += seconds;
  s->duration = static_cast<float>(s->timelineEnd);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  TweenState* s = Resolve();
  if (!s || s->started || seconds <= 0.0f) return *this;
  // Items at 0 and 2 move to 1 and 3 for a 1 second gap. lastStart must move with them, or a later
  // Join would start too early.
  for (SequenceItem& item : s->items) item.start += seconds;
  s->timelineEnd += seconds;
  s->lastStart += seconds;
  s->duration = static_cast<float>(s->timelineEnd);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (TweenState* s = Resolve()) FindService()->AddCallback(*s, s->timelineEnd, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
  if (TweenState* s = Resolve()) FindService()->AddCallback(*s, time > 0.0f ? time : 0.0f, std::move(callback));
  return *this;
}

}  // namespace engine
