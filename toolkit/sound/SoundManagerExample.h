/*
 * Declares a GUI component that holds the player to control, the places to play at and the id of
 * the last sound started.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/imgui/GuiBehaviour.h"

namespace QZCommon {

class SoundPlayer;

// The sound example scene's control panel: buttons that play, pitch, stop and mute sounds.
class SoundManagerExample : public engine::GuiBehaviour {
  ENGINE_TYPE(SoundManagerExample, engine::GuiBehaviour)

 public:
  static void Reflect(engine::Fields<SoundManagerExample>& f) {
    f.Add("soundPlayer", &SoundManagerExample::soundPlayer)
        .Add("attachTarget", &SoundManagerExample::attachTarget)
        .Add("playPos", &SoundManagerExample::playPos)
        .Add("mute", &SoundManagerExample::mute);
  }

  engine::Ref<SoundPlayer> soundPlayer;
  engine::Ref<engine::Transform> attachTarget;
  engine::Ref<engine::Transform> playPos;
  // The panel's own flag: while false, the first click on the toggle mutes both groups.
  bool mute = false;
  // Not among the reflected fields; -1 until a play has succeeded.
  int curId = -1;

  void Start() override;
  void OnGUI() override;
};

}  // namespace QZCommon
