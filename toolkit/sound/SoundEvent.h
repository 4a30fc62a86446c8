#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "toolkit/sound/Sound.h"
#include "toolkit/sound/SoundFade.h"

namespace QZCommon::SoundInternal {

class SoundEvent;
using SoundEventHandler = engine::Event<SoundEvent*>;

// One traceable playback: delay, fade in, play, then complete at the clip's natural end or at the
// end of a fade-out. Pooled by the player.
class SoundEvent {
 public:
  SoundEvent();
  SoundEvent(const SoundEvent&) = delete;
  SoundEvent& operator=(const SoundEvent&) = delete;

  void Start(int id, Sound startSound, engine::Transform* parent, engine::Vector3 startPosition, bool mute);
  void Update();
  // fadeout -1 stands for the sound's own fade-out time.
  void Stop(float fadeout);
  void SetVolume(float newVolume, bool stopFade);
  void SetPitch(float pitch);
  void SetPosition(engine::Vector3 newPosition);
  void ToggleMute(bool mute);

  const std::string& Name() const { return name; }
  int EventID() const { return eventID; }
  Sound& GetSound() { return sound; }
  bool IsDelaying() const { return isDelaying; }
  SoundFade& Fade() { return fade; }

  SoundEventHandler onComplete;
  // The player's completion subscription, so it can end it once the event completed.
  engine::EventToken completionToken;

 private:
  void Complete();
  void OnFadeComplete(SoundFade::FadeState state);

  std::string name;
  int eventID = -1;
  engine::Ref<engine::Transform> attachPoint;
  engine::Vector3 position;
  Sound sound;
  SoundFade fade;
  bool isDelaying = false;
  double startTime = 0.0;
};

}  // namespace QZCommon::SoundInternal
