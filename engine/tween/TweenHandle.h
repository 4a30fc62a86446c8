#pragma once
#include <cstdint>
#include <string>

namespace engine {

class Object;
class TweenState;
class TweenService;

// A value handle to a pooled tween or sequence of the current world. Copies refer to the same
// tween. Once the tween is killed (or its world is gone) the handle reads as inactive and every
// call on it does nothing, so game code may keep handles in fields without clean-up.
//
// Callback order: OnStart once, when the tween first plays after its delay; OnUpdate after every
// change; OnStepComplete at the end of each loop; OnComplete when the last loop ends; OnKill
// when it is killed (also by auto-kill after completing). A tween whose target is destroyed is
// killed silently, without callbacks.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: not killed. A completed tween stays active until killed when auto-kill is off.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Active, not paused and not complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  bool IsInSequence() const;

  // Seconds of one loop, or of all loops; a sequence's timeline. -1 loops give infinity.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;
  // Time played after the delay, within the current loop or over all loops.
  float Elapsed(bool includeLoops = true) const;
  // 0..1 of the current loop, or of all loops.
  float ElapsedPercentage(bool includeLoops = true) const;
  std::string Id() const;
  // The target object, or null.
  Object* Target() const;

  void Play() const;
  void Pause() const;
  void TogglePause() const;
  void PlayForward() const;
  void PlayBackwards() const;
  // Back to the start values and playing again; `includeDelay` waits the delay again.
  void Restart(bool includeDelay = true) const;
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true) const;
  // Jumps to the end values; with callbacks OnUpdate, OnStepComplete and OnComplete fire. Endless
  // tweens cannot complete. An auto-kill tween is then killed.
  void Complete(bool withCallbacks = true) const;
  // Jumps to `time` (over all loops, after the delay) without firing callbacks.
  void Goto(float time, bool andPlay = false) const;
  // With `complete`, completes first (firing OnComplete), then kills.
  void Kill(bool complete = false) const;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 protected:
  friend class TweenService;
  TweenHandle(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}
  TweenState* Resolve() const;
  static TweenState* ResolveOf(const TweenHandle& handle) { return handle.Resolve(); }
  static TweenService* FindService();

  uint32_t slot_ = 0;
  uint32_t serial_ = 0;  // 0 is none
};

}  // namespace engine
