#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipEventSender.h"
#include "engine/anim/LiveToken.h"
#include "engine/core/Component.h"

namespace engine {

// The legacy clip player: clips by name, one state each. Playing a state stops
// the others and starts it from its beginning. Clip events reach the
// components of this object as messages at their times, the clip's end
// included; a state that is not playing sends nothing.
class Animation : public Component {
  ENGINE_TYPE(Animation, Component)
 public:
  std::shared_ptr<AnimationClip> clip;                // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;  // every clip by its name
  bool playAutomatically = true;                      // play the default clip when enabled
  WrapMode wrapMode = WrapMode::Default;              // for clips whose own mode is Default

  static void Reflect(Fields<Animation>& f) {
    f.Add("clip", &Animation::clip)
        .Add("clips", &Animation::clips)
        .Add("playAutomatically", &Animation::playAutomatically)
        .Add("wrapMode", &Animation::wrapMode)
        .Method("Play", &Animation::PlayMessage)
        .Method("Stop", &Animation::StopMessage);
  }

  // The default clip; false when there is none.
  bool Play();
  // False (and a warning, once per name) when no state has that name.
  bool Play(std::string_view name);
  // Without blending, a cross-fade is a plain play.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  // Poses are not modelled, so sampling changes nothing observable.
  void Sample() {}

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  std::vector<AnimationState*> States();
  void AddClip(std::shared_ptr<AnimationClip> newClip, std::string name);
  void RemoveClip(std::string_view name);
  int GetClipCount();

  // One frame of `dt` scaled seconds; called by the animation service.
  void Advance(double dt);

  void OnEnable() override;
  void OnDisable() override;
  bool IsBehaviour() const override { return false; }

 private:
  // For scene events: a text names the state; no argument plays the default clip.
  void PlayMessage(const MessageArg& arg);
  void StopMessage() { Stop(); }
  void EnsureStates();
  void AdvanceState(AnimationState& state, double dt);
  WrapMode EffectiveWrapMode(const AnimationState& state) const;
  // Static: after a handler ran, this animation may be gone.
  static bool StillCurrent(const LiveToken& token);
  void WarnOnce(const std::string& message);

  std::vector<std::unique_ptr<AnimationState>> states_;
  bool statesBuilt_ = false;
  uint64_t serial_ = 0;  // bumped when states are added or removed
  ClipEventSender sender_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
