/*
 * Routes the intro to the video or the static logo and passes the end of either on as OnComplete.
 * Initialize has to come before Play, since it attaches the handlers for the children's events. An
 * interrupted video hands over to the logo, or completes at once when there is no logo.
 */
#include "framework/starter/QZStarterPlayer.h"

#include <cstdint>

#include "engine/platform/JavaClass.h"
#include "framework/starter/QZStarterLogHelper.h"

namespace QZ::Starter {

void QZStarterPlayer::Initialize() {
  if (QZStarterLogo* shown = logo.Get()) {
    Listen(shown->OnLogoComplete, [this] { RaiseComplete(); });
    shown->Initialize();
  }
  if (QZStarterVideo* played = video.Get()) {
    Listen(played->OnComplete, [this] { RaiseComplete(); });
    Listen(played->OnInterrupted, [this] { HandleInterrupted(); });
    played->Initialize();
  }
}

bool QZStarterPlayer::IsLogoRequired() {
  // Level 18 gives true, level 19 gives false.
  auto level = engine::JavaClass("android.os.Build$VERSION").GetStatic<std::int32_t>("SDK_INT");
  // Off Android there is no level to read; the video plays there.
  return level && level.value < VideoApiLevel;
}

void QZStarterPlayer::Play() {
  QZStarterVideo* played = video.Get();
  if (IsLogoRequired() || !played) {
    QZStarterLogHelper::Log("Video will not be played. Displaying static logo.");
    if (played) played->DisableVideo();
    if (QZStarterLogo* shown = logo.Get()) shown->Play();
    else RaiseComplete();
    return;
  }
  played->Play();
}

void QZStarterPlayer::Skip() {
  if (QZStarterVideo* played = video.Get()) played->Skip();
}

void QZStarterPlayer::OnApplicationPause(bool paused) {
  QZStarterVideo* played = video.Get();
  // CanBeInterrupted is false before preparation and once an interruption has begun, so a repeated
  // pause starts no second fallback.
  if (!paused || !played || !played->CanBeInterrupted() || IsLogoRequired()) return;
  played->Interrupt();
}

void QZStarterPlayer::HandleInterrupted() {
  if (QZStarterLogo* shown = logo.Get()) shown->Play();
  else RaiseComplete();
}

}  // namespace QZ::Starter
