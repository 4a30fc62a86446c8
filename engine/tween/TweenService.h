#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/loop/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {

// Owns the tweens of one world: a pool of tween states recycled once killed, and the
// once-per-frame advance in the Tweens phase (after routines). Game code reaches it through the
// Tweens shortcuts and the handles.
class TweenService : public WorldService {
 public:
  TweenService();
  ~TweenService() override;
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;

  // Advances every playing root tween by the scaled or unscaled delta of its choice. A tween made
  // before the advance (in Update, in a routine, between frames) first moves in the same frame;
  // one made by a tween callback during the advance first moves in the next frame.
  void Update(double deltaTime, double unscaledDeltaTime);

  // The ease of tweens that name none (sequences ease linearly).
  Ease DefaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease);
  bool DefaultAutoKill() const { return defaultAutoKill_; }
  void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }

  // Creation, for the shortcuts.
  TweenState& CreateTweener(TweenChannel channel, TweenMotion motion, const Object* target, float duration);
  TweenState& CreateSequence();
  static Tween HandleOf(const TweenState& state) { return Tween(state.slot, state.serial); }
  static Sequence SequenceHandleOf(const TweenState& state) { return Sequence(state.slot, state.serial); }
  TweenState* Resolve(uint32_t slot, uint32_t serial);

  // One tween. Tweens inside a sequence follow their sequence: only Kill acts on them.
  void Kill(TweenState& state, bool complete);
  void Complete(TweenState& state, bool withCallbacks);
  void Restart(TweenState& state, bool includeDelay);
  void Rewind(TweenState& state, bool includeDelay);
  void Goto(TweenState& state, double time, bool andPlay);
  bool AddToSequence(TweenState& sequence, TweenState& child, double start, bool prepend);
  bool AddCallback(TweenState& sequence, double start, std::function<void()> callback);

  // Many tweens at once; each returns how many tweens it acted on. Pause reaches playing tweens,
  // Play paused ones that have not completed. By target, a scene object and its transform are
  // the same target.
  int KillAll(bool complete = false);
  int Kill(const Object* target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int Complete(const Object* target, bool withCallbacks = true);
  int Complete(std::string_view id, bool withCallbacks = true);
  int Pause(const Object* target);
  int Pause(std::string_view id);
  int Play(const Object* target);
  int Play(std::string_view id);
  int Restart(const Object* target, bool includeDelay = true);
  int Restart(std::string_view id, bool includeDelay = true);
  int Rewind(const Object* target, bool includeDelay = true);
  int Rewind(std::string_view id, bool includeDelay = true);

  bool IsTweening(const Object* target, bool onlyPlaying = false) const;
  bool IsTweening(std::string_view id, bool onlyPlaying = false) const;
  static bool IsPlaying(const TweenState& state);
  int ActiveCount() const;
  int PlayingCount() const;

 private:
  TweenState& Acquire();
  void Advance(TweenState& state, double dt);
  void KillSilently(TweenState& state);
  template <class F>
  void Guarded(TweenState& state, F&& body);
  void MarkKilled(TweenState& state);
  void Recycle();
  void Free(TweenState& state);
  template <class Match, class Act>
  int ForEach(Match match, Act act);
  struct TargetKey {
    ObjectHandle object;
    ObjectHandle partner;  // the transform of a scene object, or the scene object of a transform
  };
  static TargetKey KeyOf(const Object* target);
  static bool Matches(const TweenState& state, const TargetKey& key);
  static bool Matches(const TweenState& state, std::string_view id);

  World* world_ = nullptr;
  int hook_ = 0;
  Ease defaultEase_ = Ease::OutQuad;
  bool defaultAutoKill_ = true;
  std::vector<std::unique_ptr<TweenState>> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> roots_;   // may hold killed or nested entries until the next compaction
  std::vector<uint32_t> killed_;  // root tweens waiting to be recycled
  bool updating_ = false;
};

}  // namespace engine
