/*
 * Plays the intro clip and ends through one of two routines, which wait a frame, turn the camera
 * and player off and then raise an event. The end of the clip leads to OnComplete; an error, a
 * call to Interrupt or a missing player leads to OnInterrupted. Initialize picks the clip and
 * attaches the player's events, so it must run before Play. The canBeInterrupted flag opens when
 * preparation completes and closes when an ending begins.
 */
#include "framework/starter/QZStarterVideo.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "framework/language/QZBaseLanguageChecker.h"
#include "framework/starter/QZStarterLogHelper.h"

namespace QZ::Starter {

using Base::Language::QZBaseLanguage;

void QZStarterVideo::Initialize() {
  FitViewport();
  engine::VideoPlayer* player = videoPlayer.Get();
  if (!player) {
    QZStarterLogHelper::LogError("The splash has no video player.");
    return;
  }
  const QZBaseLanguage language = Base::Language::Services::QZBaseLanguageChecker::GetLanguage();
  const bool chinese = language == QZBaseLanguage::ChineseSimplified || language == QZBaseLanguage::ChineseTraditional;
  player->clip = chinese ? videoClipChinese : videoClipEnglish;
  player->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
  player->EnableAudioTrack(0, true);
  player->SetTargetAudioSource(0, player->GetComponent<engine::AudioSource>());
  Listen(player->PrepareCompleted, [this](engine::VideoPlayer* p) { HandlePrepared(p); });
  Listen(player->LoopPointReached, [this](engine::VideoPlayer* p) { HandleEnd(p); });
  // Added directly rather than through Listen because HandleError needs the token to detach this
  // handler.
  errorToken = player->ErrorReceived.Add(this, [this](engine::VideoPlayer* p, std::string m) { HandleError(p, m); });
}

void QZStarterVideo::FitViewport() {
  engine::Camera* camera = videoCamera.Get();
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (!camera || height <= width) return;
  // On a 1080 x 1920 screen this is 0.5625 * 1.45, about 0.816, so the band is 1566 pixels high; y
  // becomes about 0.092, which centres it. Landscape and square screens have already returned with
  // their rect untouched.
  const float a = width / height * PortraitViewportFactor;
  camera->rect.height = a;
  camera->rect.y = (1.0f - a) * 0.5f;
}

void QZStarterVideo::Play() {
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    player->Play();
    return;
  }
  // No player to wait for: hand over to the logo rather than hold the splash.
  StartRoutine(InterruptRoutine());
}

void QZStarterVideo::Skip() {
  engine::VideoPlayer* player = videoPlayer.Get();
  if (!player || !player->IsPlaying()) return;
  const double time = player->Time();
  // A time of 3.0 jumps to 7.0; at 0, or from 7.0 on, nothing happens, so a skip does not move
  // backwards.
  if (time <= 0.0 || time >= VideoSkipTargetTime) return;
  QZStarterLogHelper::Log("Skipping video.");
  player->Pause();
  player->SetTime(VideoSkipTargetTime);
  player->Play();
}

void QZStarterVideo::Interrupt() {
  canBeInterrupted = false;
  StartRoutine(InterruptRoutine());
}

void QZStarterVideo::DisableVideo() {
  if (engine::Camera* camera = videoCamera.Get()) camera->SetEnabled(false);
  if (engine::VideoPlayer* player = videoPlayer.Get()) player->SetEnabled(false);
}

void QZStarterVideo::HandlePrepared(engine::VideoPlayer*) { canBeInterrupted = true; }

void QZStarterVideo::HandleEnd(engine::VideoPlayer*) { StartRoutine(CompletionRoutine()); }

void QZStarterVideo::HandleError(engine::VideoPlayer* player, std::string message) {
  QZStarterLogHelper::LogError("VideoPlayer has reported an error: " + message);
  canBeInterrupted = false;
  // Detached so that a further error report starts no second fallback.
  if (player) player->ErrorReceived.Remove(errorToken);
  StartRoutine(InterruptRoutine());
}

engine::Routine QZStarterVideo::InterruptRoutine() {
  QZStarterLogHelper::Log("Falling back to static logo.");
  if (engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
  co_await engine::NextFrame();
  // Camera and player are off before the listeners hear the event, so the logo does not start
  // beside an active video.
  DisableVideo();
  OnInterrupted.Raise();
}

engine::Routine QZStarterVideo::CompletionRoutine() {
  // Cleared before the wait, so a pause during that frame cannot start the fallback as well.
  canBeInterrupted = false;
  co_await engine::NextFrame();
  DisableVideo();
  OnComplete.Raise();
}

}  // namespace QZ::Starter
