/*
 * Draws buttons and turns each click into a call on the referenced sound player. The id of the
 * latest play is kept in curId, and the pitch and stop buttons act on that sound. Start also logs
 * the id of each sound the player reports as finished.
 */
#include "toolkit/sound/SoundManagerExample.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/imgui/GUILayout.h"
#include "toolkit/sound/SoundPlayer.h"

namespace QZCommon {

void SoundManagerExample::Start() {
  if (SoundPlayer* player = soundPlayer.Get()) {
    player->OnSoundComplete.Add(this, [](int id) {
      engine::Log::Info("Sound " + std::to_string(id) + " finished to play.");
    });
  }
}

void SoundManagerExample::OnGUI() {
  SoundPlayer* player = soundPlayer.Get();
  if (!player) return;
  using engine::GUILayout;
  const GUILayout::Options size = {GUILayout::Width(300.0f), GUILayout::Height(50.0f)};
  // A play that fails stores -1 here, replacing the previous id.
  if (GUILayout::Button("Play water", size)) curId = player->Play("water");
  if (GUILayout::Button("Play laugh", size)) curId = player->Play("laugh");
  if (GUILayout::Button("Change Cur Sound Pitch", size)) player->SetPitch(curId, 0.5f);
  if (GUILayout::Button("Play laugh transform", size)) curId = player->Play("laugh", attachTarget.Get());
  if (GUILayout::Button("Play water 2D", size)) curId = player->Play("water2D");
  if (GUILayout::Button("Play water position", size)) {
    // Without a playPos reference the sound is given the zero vector as its position.
    curId = player->Play("water", playPos ? playPos->Position() : engine::Vector3::Zero());
  }
  if (GUILayout::Button("Play laugh 2D", size)) curId = player->Play("laugh2D");
  if (GUILayout::Button("stop current sound", size)) player->Stop(curId, -1.0f);
  if (GUILayout::Button("Toggle Mute", size)) {
    // One flag drives both groups, so sounds and music are muted and unmuted together.
    mute = !mute;
    SoundPlayer::ToggleSoundsMute(mute);
    SoundPlayer::ToggleMusicMute(mute);
  }
  if (GUILayout::Button("Stop every sounds", size)) player->StopAll();
}

}  // namespace QZCommon
