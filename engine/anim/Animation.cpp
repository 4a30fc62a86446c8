/*
 * Plays named clips by keeping one AnimationState per clip and moving the enabled ones forward
 * each frame. The states are built on first use from the authored clip fields, and
 * AnimationService then drives Advance while the component is enabled. Each step works out the new
 * time, collects the events passed on the way and sends them as messages. Those handlers may stop,
 * change or destroy this component, so serial_ and the state's version_ are checked after every
 * send before anything is touched again.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationService.h"
#include "engine/anim/ClipEventScanner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The flag goes up before the clips are added because AddClip calls back into this method and
// would otherwise recurse without end. A default clip that is also listed in clips gives one
// state, since AddClip ignores the same clip under the same name.
void Animation::EnsureStates() {
  if (statesBuilt_) return;
  statesBuilt_ = true;
  if (clip) AddClip(clip, clip->Name());
  for (const auto& c : clips) {
    if (c) AddClip(c, c->Name());
  }
}

// A new clip under a used name replaces that state with a fresh one, disabled and at time 0, and
// frees the old one, so pointers from GetState to it become invalid. A null clip is refused, which
// lets AdvanceState use a state's clip unchecked.
void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
  if (!newClip) return;
  EnsureStates();
  for (auto& state : states_) {
    if (state->Name() == name) {
      if (state->Clip() == newClip) return;
      state = std::make_unique<AnimationState>(std::move(name), std::move(newClip));
      ++serial_;
      return;
    }
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(newClip)));
  ++serial_;
}

void Animation::RemoveClip(std::string_view name) {
  EnsureStates();
  std::erase_if(states_, [name](const auto& state) { return state->Name() == name; });
  ++serial_;
}

int Animation::GetClipCount() {
  EnsureStates();
  return static_cast<int>(states_.size());
}

AnimationState* Animation::GetState(std::string_view name) {
  EnsureStates();
  for (auto& state : states_) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

std::vector<AnimationState*> Animation::States() {
  EnsureStates();
  std::vector<AnimationState*> result;
  for (auto& state : states_) result.push_back(state.get());
  return result;
}

bool Animation::Play() {
  if (!clip) {
    WarnOnce("'" + Name() + "' Animation has no default clip to play");
    return false;
  }
  return Play(clip->Name());
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) {
    WarnOnce("'" + Name() + "' Animation: the animation state '" + std::string(name) +
             "' could not be played because it couldn't be found");
    return false;
  }
  // Other playing states are stopped and rewound first; the target is restarted even if it was
  // already playing.
  for (auto& state : states_) {
    if (state.get() == target || !state->Enabled()) continue;
    state->SetEnabled(false);
    state->SetTime(0);
  }
  target->Restart();
  target->SetEnabled(true);
  return true;
}

// An argument that is not a text, such as a number, also plays the default clip.
void Animation::PlayMessage(const MessageArg& arg) {
  if (const auto* name = std::get_if<std::string>(&arg)) Play(*name);
  else Play();
}

bool Animation::CrossFade(std::string_view name, float /*fadeLength*/) { return Play(name); }

void Animation::Stop() {
  EnsureStates();
  for (auto& state : states_) {
    state->SetEnabled(false);
    state->SetTime(0);
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) {
    state->SetEnabled(false);
    state->SetTime(0);
  }
}

void Animation::Rewind() {
  EnsureStates();
  for (auto& state : states_) state->Restart();
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = GetState(name)) state->Restart();
}

// Does not build the states: before they exist nothing can be enabled, so false is right. A
// ClampForever state counts as playing until it is stopped.
bool Animation::IsPlaying() const {
  for (const auto& state : states_) {
    if (state->Enabled()) return true;
  }
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& state : states_) {
    if (state->Name() == name) return state->Enabled();
  }
  return false;
}

// The state's own mode wins, then the component's, and Once is the last resort.
WrapMode Animation::EffectiveWrapMode(const AnimationState& state) const {
  if (state.GetWrapMode() != WrapMode::Default) return state.GetWrapMode();
  return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

void Animation::Advance(double dt) {
  EnsureStates();
  const LiveToken token{Handle(), this, serial_};
  // Collected first because handlers may change states_. A state that a handler newly starts waits
  // for the next frame; one that a handler stops is skipped by the check in AdvanceState.
  std::vector<AnimationState*> playing;
  for (auto& state : states_) {
    if (state->Enabled()) playing.push_back(state.get());
  }
  for (AnimationState* state : playing) {
    AdvanceState(*state, dt);
    if (!StillCurrent(token)) return;
  }
}

bool Animation::StillCurrent(const LiveToken& token) {
  const Animation* self = token.Get<Animation>();
  return self && self->IsActiveAndEnabled() && self->serial_ == token.serial;
}

void Animation::AdvanceState(AnimationState& state, double dt) {
  const double step = dt * state.Speed();
  if (!state.Enabled() || step == 0) return;
  // Held here so that the clip, its events and its name outlive a handler that removes the state.
  const std::shared_ptr<AnimationClip> played = state.Clip();
  const WrapMode mode = EffectiveWrapMode(state);
  const double length = played->length;
  const double from = state.time_;
  double to = from + step;
  bool ends = false;
  // Only a clip that neither repeats nor clamps forever ends. With length 2, time 1.9 and step
  // 0.2, the target 2.1 is cut to 2 and ends is set; a repeating state would carry on at 2.1.
  if (!IsRepeating(mode) && mode != WrapMode::ClampForever) {
    if (step > 0 && to >= length) {
      to = length;
      ends = true;
    } else if (step < 0 && to <= 0) {
      to = 0;
      ends = true;
    }
  }
  const auto events = ClipEventScanner::Collect(played->events, length, mode, from, to, state.includeStart_);
  // Stored before the events go out, so handlers see the new time and a jump they make is not
  // overwritten.
  state.time_ = to;
  state.includeStart_ = false;
  // After a send the token is tested first, because a changed serial_ can mean that the state
  // behind this reference is already freed.
  const uint64_t version = state.version_;
  const LiveToken token{Handle(), this, serial_};
  for (const AnimationEvent* event : events) {
    sender_.Send(*GetSceneObject(), *event, played->Name());
    // A handler may have stopped, restarted or removed the state, or this component.
    if (!StillCurrent(token) || state.version_ != version) return;
  }
  // A clip that plays once stops at its end and rewinds.
  if (ends) {
    state.enabled_ = false;
    state.time_ = 0;
    state.includeStart_ = true;
  }
}

void Animation::WarnOnce(const std::string& message) {
  if (warned_.insert(message).second) Log::Warning(message);
}

void Animation::OnEnable() {
  AnimationService::Get().Add(this);
  if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
  if (AnimationService* service = AnimationService::Find()) service->Remove(this);
  // Also bumps every state's version, which ends a step in progress even if a handler disables and
  // re-enables the component at once.
  Stop();
}

}  // namespace engine
