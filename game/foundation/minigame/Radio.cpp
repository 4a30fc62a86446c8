/*
 * Toggles a song on touch, with soundInfo as the on/off state: a value of 0 or more means on.
 * Turning on starts the bounce, the song and the particles and lowers the music; turning off
 * undoes these in the same order. The bounce has no end of its own, since each finished punch
 * starts the next until the tween is killed.
 */
#include "game/foundation/minigame/Radio.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MusicPlayer.h"

namespace farm {

void Radio::Awake() {
  // Read before any bounce can distort it; StopBouncing returns the scale to this value.
  originalScale = GetTransform()->LocalScale();
  if (raycastReceiver) Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit) { OnTouch(); });
}

void Radio::OnDestroy() {
  // The music must not stay lowered in the next scene.
  if (IsOn()) MusicPlayer::SetVolume(musicVolume);
  engine::Tweens::Kill(GetTransform());
}

void Radio::OnTouch() {
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  if (!IsOn()) {
    StartBouncing();
    soundInfo = MinigameSoundPlayer::Play(soundName);
    if (EffectController* effect = soundEffect.Get()) effect->Play(0.0f);
    MusicPlayer::SetVolume(loweredMusicVolume);
    return;
  }
  StopBouncing();
  MinigameSoundPlayer::Stop(soundInfo, -1.0f);
  soundInfo = -1;
  if (EffectController* effect = soundEffect.Get()) effect->Stop();
  MusicPlayer::SetVolume(musicVolume);
}

void Radio::StartBouncing() {
  // A settling scale from the last stop ends where it was heading before the bounce begins.
  engine::Tweens::Complete(GetTransform());
  Bounce();
}

void Radio::Bounce() {
  engine::Ref<Radio> radio(this);
  // The callback holds a Ref rather than a bare this, so a radio destroyed in the meantime is
  // tested and skipped.
  engine::Tweens::PunchScale(GetTransform(), engine::Vector3(0.0f, 0.5f, 0.0f), bounceTime, 1, 1.0f).OnComplete([radio] {
    if (radio) radio->Bounce();
  });
}

void Radio::StopBouncing() {
  engine::Transform* self = GetTransform();
  // Killing the punch first keeps two tweens from driving the same scale.
  engine::Tweens::Kill(self);
  engine::Tweens::Scale(self, originalScale, settleTime);
}

}  // namespace farm
