/*
 * Owns the tween pool of one world and advances it from a frame hook. New tweens and sequences
 * take a slot and join the list of roots, which Update walks once a frame. Killing only marks a
 * state; Recycle frees marked slots before and after the walk, so references held during a
 * callback stay valid. Tweens inside a sequence are skipped by the walk and freed together with
 * their sequence. The calls by target or id scan the whole pool and apply the single-tween
 * operations to what matches.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Serials are unique across worlds, so a handle kept from an earlier world never matches.
uint32_t NextSerial() {
  static uint32_t serial = 0;
  // Serial 0 stands for no tween, so the counter steps over it when it wraps around.
  if (++serial == 0) ++serial;
  return serial;
}

}  // namespace

TweenService::TweenService() : world_(&World::Current()) {
  hook_ = world_->AddFrameHook(FrameHook::Tweens, [this] {
    const Clock& clock = world_->GetClock();
    Update(clock.deltaTime, clock.unscaledDeltaTime);
  });
}

// The hook captures this service, so it has to be removed before the service goes away.
TweenService::~TweenService() { world_->RemoveFrameHook(hook_); }

void TweenService::SetDefaultEase(Ease ease) {
  if (ease == Ease::Unset || ease == Ease::Custom) {
    Log::Error("Tweens: the default ease must be a named ease");
    return;
  }
  defaultEase_ = ease;
}

// ---- Pool -----------------------------------------------------------------------------------

TweenState& TweenService::Acquire() {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    // States are held by pointer, so growing the pool leaves references to existing states valid.
    // AddCallback relies on this when it creates a marker while holding its sequence.
    slots_.push_back(std::make_unique<TweenState>());
    slots_.back()->slot = slot;
  }
  TweenState& state = *slots_[slot];
  // A new serial for each use makes handles to the slot's previous tween fail to resolve.
  state.serial = NextSerial();
  state.autoKill = defaultAutoKill_;
  // Sequence items start as roots too. Once they have a parent Update skips them, and a later
  // Recycle takes them off the list.
  roots_.push_back(slot);
  return state;
}

TweenState& TweenService::CreateTweener(TweenChannel channel, TweenMotion motion, const Object* target,
                                        float duration) {
  TweenState& state = Acquire();
  state.kind = TweenKind::Tweener;
  state.channel = channel;
  state.motion = motion;
  state.target = target ? target->Handle() : ObjectHandle{};
  state.subject = state.target;
  // A negative duration is treated as instant.
  state.duration = std::max(0.0f, duration);
  state.ease = defaultEase_;
  return state;
}

TweenState& TweenService::CreateSequence() {
  TweenState& state = Acquire();
  state.kind = TweenKind::Sequence;
  state.ease = Ease::Linear;
  return state;
}

TweenState* TweenService::Resolve(uint32_t slot, uint32_t serial) {
  if (serial == 0 || slot >= slots_.size()) return nullptr;
  TweenState& state = *slots_[slot];
  // A killed state keeps its serial until it is recycled, so the serial alone does not prove that
  // the tween is alive.
  return state.serial == serial && !state.killed ? &state : nullptr;
}

// Marks a state and everything nested in it. No callback fires here: Kill fires onKill just for
// the state it was called on, not for the items that go with it.
void TweenService::MarkKilled(TweenState& state) {
  state.killed = true;
  for (SequenceItem& item : state.items) {
    if (!item.tween->killed) MarkKilled(*item.tween);
  }
  // Nested tweens are recycled with their sequence, which still points at them.
  if (!state.parent) killed_.push_back(state.slot);
}

void TweenService::Recycle() {
  // Nested entries may stay among the roots meanwhile: the frame skips them, and they leave
  // before any slot is freed, so a reused slot is never listed twice.
  if (killed_.empty()) return;
  // A killed tween may still be listed among the roots (killed between frames, or by a callback
  // during the advance); freeing it first would advance the blank slot and free it again.
  std::erase_if(roots_, [this](uint32_t slot) {
    const TweenState& state = *slots_[slot];
    return state.killed || state.parent != nullptr;
  });
  for (uint32_t slot : killed_) Free(*slots_[slot]);
  killed_.clear();
}

void TweenService::Free(TweenState& state) {
  // Items are freed through their sequence alone, since MarkKilled does not list a nested tween in
  // killed_. This also covers items that were killed earlier on their own.
  for (SequenceItem& item : state.items) Free(*item.tween);
  state.Reset();
  // The slot number has to survive Reset, because it is read here afterwards.
  free_.push_back(state.slot);
}

template <class F>
void TweenService::Guarded(TweenState& state, F&& body) {
  // A getter or setter that throws would throw every frame: log it once and drop the tween.
  GuardedCall(std::forward<F>(body), [&](const std::string& message) {
    LogGuardedFailure("Tween update threw, killing the tween", message);
    KillSilently(state);
  });
}

// ---- Frame ----------------------------------------------------------------------------------

void TweenService::Update(double deltaTime, double unscaledDeltaTime) {
  // A callback that led back into Update would otherwise recycle states the outer walk still uses.
  if (updating_) return;
  updating_ = true;
  Recycle();
  // The count is fixed up front, so tweens created by callbacks are appended to the roots and
  // first advance on the next frame. Nothing is erased from the roots during the walk, which keeps
  // the index valid.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& state = *slots_[roots_[i]];
    // A callback of an earlier tween may have killed this one or moved it into a sequence since
    // the walk began.
    if (state.killed || state.parent) continue;
    const double dt = state.update == TweenUpdate::Unscaled ? unscaledDeltaTime : deltaTime;
    Guarded(state, [&] { Advance(state, dt); });
  }
  Recycle();
  updating_ = false;
}

void TweenService::Advance(TweenState& state, double dt) {
  // When Bind fails the tween ends without callbacks. This return comes before the guard below
  // exists, so Unbind does not run for a failed Bind.
  if (!state.Bind()) {
    KillSilently(state);
    return;
  }
  // Runs Unbind on every way out from here on, including an exception from a getter, setter or
  // callback.
  struct Unbind {
    TweenState& state;
    ~Unbind() { state.Unbind(); }
  } unbind{state};
  // Checked after Bind, so a paused tween that can no longer bind is still killed.
  if (!state.playing) return;
  if (state.complete && !state.backwards) {
    if (state.autoKill) Kill(state, false);  // reached the end through Goto
    return;
  }
  // The delay is waited only when playing forwards, and time beyond it is played in the same
  // frame. With delay 0.5, 0.4 already waited and dt 0.25, the sum is 0.65, so 0.15 is passed on
  // and delayElapsed is set back to 0.5.
  if (!state.backwards && state.delayElapsed < state.delay) {
    state.delayElapsed += dt;
    // The epsilon ends the delay when rounding leaves the sum just short of it; the max below then
    // keeps dt from turning negative.
    if (state.delayElapsed + TweenState::kTimeEpsilon < state.delay) return;
    dt = std::max(0.0, state.delayElapsed - state.delay);
    state.delayElapsed = state.delay;
  }
  if (!state.started) {
    // Startup and MoveTo can run callbacks that kill this tween, so killed is tested after each.
    // The state can still be read then, because its slot is not recycled before the walk ends.
    state.Startup(true);
    if (state.killed) return;
  }
  state.MoveTo(state.backwards ? state.position - dt : state.position + dt, true);
  if (state.killed) return;
  if (state.complete && !state.backwards && state.autoKill) {
    Kill(state, false);
    return;
  }
  // A tween played back to its start stops but stays alive, whatever its auto-kill setting, so it
  // can be played again.
  if (state.backwards && state.position <= 0.0) state.playing = false;
}

// ---- One tween ------------------------------------------------------------------------------

void TweenService::KillSilently(TweenState& state) {
  if (!state.killed) MarkKilled(state);
}

void TweenService::Kill(TweenState& state, bool complete) {
  if (state.killed) return;
  // A nested tween cannot be completed on its own, so for it the flag has no effect and it is just
  // killed.
  if (complete && !state.parent) {
    Complete(state, true);
    // Complete may have killed the tween already, by auto-kill, a dead target or an exception;
    // going on would mark it twice and could fire onKill a second time.
    if (state.killed) return;
  }
  // Marked before the callback runs, so an onKill that kills the same tween again returns early
  // instead of recursing.
  MarkKilled(state);
  state.Fire(state.onKill, true);
}

void TweenService::Complete(TweenState& state, bool withCallbacks) {
  // A nested tween follows its sequence, and an endless one has no end to jump to, so both are
  // left as they are.
  if (state.killed || state.parent || state.Infinite()) return;
  if (!state.TargetAlive()) {
    KillSilently(state);
    return;
  }
  Guarded(state, [&] {
    // A tween still waiting for its delay has not started yet; Startup has to come before the jump
    // to the end.
    if (!state.started) {
      state.Startup(withCallbacks);
      if (state.killed) return;
    }
    state.delayElapsed = state.delay;
    state.backwards = false;
    if (!state.complete) state.MoveTo(state.FullDuration(), withCallbacks);
  });
  // Also reached when the tween was complete before the call, so an auto-kill tween goes now
  // rather than on the next frame.
  if (!state.killed && state.complete && state.autoKill) Kill(state, false);
}

void TweenService::Restart(TweenState& state, bool includeDelay) {
  if (state.killed || state.parent) return;
  Guarded(state, [&] { state.RewindSilently(); });
  // Setting the waited time to the full delay counts the delay as already over.
  state.delayElapsed = includeDelay ? 0.0 : state.delay;
  state.backwards = false;
  state.playing = true;
}

void TweenService::Rewind(TweenState& state, bool includeDelay) {
  if (state.killed || state.parent) return;
  Guarded(state, [&] { state.RewindSilently(); });
  state.delayElapsed = includeDelay ? 0.0 : state.delay;
  state.backwards = false;
  state.playing = false;
}

void TweenService::Goto(TweenState& state, double time, bool andPlay) {
  if (state.killed || state.parent) return;
  Guarded(state, [&] {
    if (!state.started) state.Startup(false);
    state.delayElapsed = state.delay;
    // Jumping to the end does not kill an auto-kill tween here; Advance does so on a later frame,
    // provided the tween is playing.
    state.MoveTo(time, false);
  });
  state.playing = andPlay;
}

// Places a tween on the sequence's timeline and hands control of it to the sequence. All checks
// come before the first change, so a refused call leaves both tweens as they were.
bool TweenService::AddToSequence(TweenState& sequence, TweenState& child, double start, bool prepend) {
  if (sequence.kind != TweenKind::Sequence) return false;
  if (&sequence == &child || child.parent || child.killed) {
    Log::Error("Sequence: a tween can join one sequence once, and not itself");
    return false;
  }
  if (sequence.started || child.started) {
    Log::Error("Sequence: items can only be added before the sequence and the item start");
    return false;
  }
  // Finding the child among the parents means that adding it would close a cycle, and walks up the
  // parents, as in IsPlaying, would never end.
  for (const TweenState* s = &sequence; s; s = s->parent) {
    if (s == &child) {
      Log::Error("Sequence: a sequence cannot hold the sequence it is in");
      return false;
    }
  }
  // An endless child has no finite length to place on the timeline, so its loops are cut before
  // Span is read.
  if (child.Infinite()) {
    Log::Warning("Sequence: endless loops inside a sequence play once");
    child.loops = 1;
  }
  const double span = child.Span();
  if (prepend) {
    // Makes room at the front: with a new span of 3, items at 0 and 2 move to 3 and 5, and the new
    // one starts at 0.
    for (SequenceItem& item : sequence.items) item.start += span;
    sequence.timelineEnd += span;
    sequence.lastStart += span;
    start = 0.0;
  }
  child.parent = &sequence;
  // Switches a child that was paused earlier back on, since Play and Pause ignore it once it has a
  // parent.
  child.playing = true;
  // After the items that start no later, so that equal starts keep their insertion order.
  auto at = prepend ? sequence.items.begin()
                    : std::upper_bound(sequence.items.begin(), sequence.items.end(), start,
                                       [](double s, const SequenceItem& item) { return s < item.start; });
  // With starts 0, 1, 1, 2 a new start of 1 goes in at index 3. The items must stay sorted by
  // start, because the binary search above depends on it.
  sequence.items.insert(at, SequenceItem{&child, start});
  sequence.lastStart = start;
  // Items may overlap, so the latest end counts: a timeline ending at 5 stays at 5 when an item of
  // span 1 joins at 2.
  sequence.timelineEnd = std::max(sequence.timelineEnd, start + span);
  sequence.duration = static_cast<float>(sequence.timelineEnd);
  return true;
}

bool TweenService::AddCallback(TweenState& sequence, double start, std::function<void()> callback) {
  if (sequence.kind != TweenKind::Sequence || sequence.started) return false;
  // The callback is carried by a tweener with no target and no length, which calls it on
  // completing.
  TweenState& marker = CreateTweener(TweenChannel::None, TweenMotion::Lerp, nullptr, 0.0f);
  marker.onComplete = std::move(callback);
  // Both values are saved because AddToSequence overwrites them; putting them back lets the next
  // joined tween line up with the last real item.
  const double end = sequence.timelineEnd;
  const double lastStart = sequence.lastStart;
  if (!AddToSequence(sequence, marker, start, false)) {
    // The marker is already listed as a root, so left alive it would run by itself and call the
    // callback.
    KillSilently(marker);
    return false;
  }
  // A callback takes no time and is no item to join.
  sequence.timelineEnd = std::max(end, start);
  sequence.lastStart = lastStart;
  sequence.duration = static_cast<float>(sequence.timelineEnd);
  return true;
}

// ---- Many tweens ----------------------------------------------------------------------------

TweenService::TargetKey TweenService::KeyOf(const Object* target) {
  // A scene object and its transform are one target: moves live on the transform, while game
  // code often names the object, and SetTarget may have named either.
  TargetKey key;
  // A null target gives an empty key, which matches nothing, so calls by target then affect no
  // tween.
  if (!target) return key;
  key.object = target->Handle();
  if (const auto* object = dynamic_cast<const SceneObject*>(target)) {
    if (const Transform* transform = object->GetTransform()) key.partner = transform->Handle();
  } else if (const auto* transform = dynamic_cast<const Transform*>(target)) {
    if (const SceneObject* owner = transform->GetSceneObject()) key.partner = owner->Handle();
  }
  return key;
}

bool TweenService::Matches(const TweenState& state, const TargetKey& key) {
  // A key may lack a partner, so tweens without a target are ruled out first; otherwise they would
  // equal the empty partner.
  if (key.object.IsNone() || state.killed || state.target.IsNone()) return false;
  return state.target == key.object || state.target == key.partner;
}

bool TweenService::Matches(const TweenState& state, std::string_view id) {
  // An empty id would otherwise match every tween that was given none.
  return !state.killed && !id.empty() && state.id == id;
}

template <class Match, class Act>
int TweenService::ForEach(Match match, Act act) {
  int count = 0;
  // By index: acting may create tweens and grow the pool.
  for (size_t i = 0; i < slots_.size(); ++i) {
    TweenState& state = *slots_[i];
    // Serial 0 marks a slot that is not in use.
    if (state.serial == 0 || !match(state)) continue;
    // Counts only the matches for which the action reports true. Tweens created by an action are
    // visited as well when their slot lies further on.
    if (act(state)) ++count;
  }
  return count;
}

int TweenService::KillAll(bool complete) {
  // Only roots are matched, since items die with their sequence; a sequence therefore adds one to
  // the count.
  return ForEach([](const TweenState& s) { return !s.killed && !s.parent; },
                 [&](TweenState& s) {
                   Kill(s, complete);
                   return true;
                 });
}

int TweenService::Kill(const Object* target, bool complete) {
  const TargetKey key = KeyOf(target);
  // Nested tweens match here, unlike in Complete, Pause, Play, Restart and Rewind: an item can be
  // killed inside a living sequence, and its slot stays taken until the sequence is freed.
  return ForEach([&](const TweenState& s) { return Matches(s, key); },
                 [&](TweenState& s) {
                   if (s.killed) return false;  // went with its sequence
                   Kill(s, complete);
                   return true;
                 });
}

int TweenService::Kill(std::string_view id, bool complete) {
  return ForEach([&](const TweenState& s) { return Matches(s, id); },
                 [&](TweenState& s) {
                   if (s.killed) return false;
                   Kill(s, complete);
                   return true;
                 });
}

int TweenService::Complete(const Object* target, bool withCallbacks) {
  const TargetKey key = KeyOf(target);
  // The result counts matches, so an endless tween is included although Complete leaves it alone.
  return ForEach([&](const TweenState& s) { return Matches(s, key) && !s.parent; },
                 [&](TweenState& s) {
                   Complete(s, withCallbacks);
                   return true;
                 });
}

int TweenService::Complete(std::string_view id, bool withCallbacks) {
  return ForEach([&](const TweenState& s) { return Matches(s, id) && !s.parent; },
                 [&](TweenState& s) {
                   Complete(s, withCallbacks);
                   return true;
                 });
}

int TweenService::Pause(const Object* target) {
  const TargetKey key = KeyOf(target);
  // Paused and complete tweens fail IsPlaying, so the count covers just those this call stops.
  return ForEach([&](const TweenState& s) { return Matches(s, key) && !s.parent && IsPlaying(s); },
                 [](TweenState& s) {
                   s.playing = false;
                   return true;
                 });
}

int TweenService::Pause(std::string_view id) {
  return ForEach([&](const TweenState& s) { return Matches(s, id) && !s.parent && IsPlaying(s); },
                 [](TweenState& s) {
                   s.playing = false;
                   return true;
                 });
}

int TweenService::Play(const Object* target) {
  const TargetKey key = KeyOf(target);
  // A complete tween is passed over, because setting the flag alone would not move it; it has to
  // be restarted or reversed.
  return ForEach([&](const TweenState& s) { return Matches(s, key) && !s.parent && !s.playing && !s.complete; },
                 [](TweenState& s) {
                   s.playing = true;
                   return true;
                 });
}

int TweenService::Play(std::string_view id) {
  return ForEach([&](const TweenState& s) { return Matches(s, id) && !s.parent && !s.playing && !s.complete; },
                 [](TweenState& s) {
                   s.playing = true;
                   return true;
                 });
}

int TweenService::Restart(const Object* target, bool includeDelay) {
  const TargetKey key = KeyOf(target);
  // Complete tweens match too, so one kept alive without auto-kill plays again from the start.
  return ForEach([&](const TweenState& s) { return Matches(s, key) && !s.parent; },
                 [&](TweenState& s) {
                   Restart(s, includeDelay);
                   return true;
                 });
}

int TweenService::Restart(std::string_view id, bool includeDelay) {
  return ForEach([&](const TweenState& s) { return Matches(s, id) && !s.parent; },
                 [&](TweenState& s) {
                   Restart(s, includeDelay);
                   return true;
                 });
}

int TweenService::Rewind(const Object* target, bool includeDelay) {
  const TargetKey key = KeyOf(target);
  // Playing, paused and complete tweens all match, and those rewound are left paused.
  return ForEach([&](const TweenState& s) { return Matches(s, key) && !s.parent; },
                 [&](TweenState& s) {
                   Rewind(s, includeDelay);
                   return true;
                 });
}

int TweenService::Rewind(std::string_view id, bool includeDelay) {
  return ForEach([&](const TweenState& s) { return Matches(s, id) && !s.parent; },
                 [&](TweenState& s) {
                   Rewind(s, includeDelay);
                   return true;
                 });
}

bool TweenService::IsPlaying(const TweenState& state) {
  // A tween in a sequence plays while its outermost sequence plays.
  const TweenState* s = &state;
  // For a nested tween only killed is read on the way up; the playing and complete flags count on
  // the outermost sequence alone.
  for (; s->parent; s = s->parent) {
    if (s->killed) return false;
  }
  return !s->killed && s->playing && !s->complete;
}

bool TweenService::IsTweening(const Object* target, bool onlyPlaying) const {
  const TargetKey key = KeyOf(target);
  for (const auto& state : slots_) {
    // Nested tweens match too. Without onlyPlaying, a paused or complete tween also counts as long
    // as it is not killed.
    if (Matches(*state, key) && state->serial != 0 && (!onlyPlaying || IsPlaying(*state))) return true;
  }
  return false;
}

bool TweenService::IsTweening(std::string_view id, bool onlyPlaying) const {
  for (const auto& state : slots_) {
    if (Matches(*state, id) && state->serial != 0 && (!onlyPlaying || IsPlaying(*state))) return true;
  }
  return false;
}

int TweenService::ActiveCount() const {
  int count = 0;
  for (const auto& state : slots_) {
    // Nested tweens count separately: a sequence with two live items adds 3.
    if (state->serial != 0 && !state->killed) ++count;
  }
  return count;
}

int TweenService::PlayingCount() const {
  int count = 0;
  for (const auto& state : slots_) {
    // Items count while their outermost sequence plays, even if the timeline has not reached them
    // or has already passed them.
    if (state->serial != 0 && IsPlaying(*state)) ++count;
  }
  return count;
}

}  // namespace engine
