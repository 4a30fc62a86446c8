#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

// A handle to a sequence: tweens placed on one timeline and played as one tween.
// Append places an item after everything added so far, Join starts it with the item added just
// before it, Insert at a given time. A tween put into a sequence is driven by it from then on
// (its own delay counts as time on the timeline); a sequence can hold sequences. Items can be
// added only before the sequence starts. Sequences ease linearly unless told otherwise.
// Callbacks fire when the timeline passes them going forward (again on each loop); at a loop
// boundary a restarting sequence shows the start of its next loop.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  Sequence Append(const TweenHandle& tween) const;
  Sequence Join(const TweenHandle& tween) const;
  Sequence Insert(float time, const TweenHandle& tween) const;
  // Puts the tween at 0 and moves everything else later by its length.
  Sequence Prepend(const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float time, std::function<void()> callback) const;

 private:
  friend class TweenService;
  Sequence(uint32_t slot, uint32_t serial) : TweenSettings<Sequence>(slot, serial) {}
};

}  // namespace engine
