#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/starter/IQZStarterInitializable.h"
#include "framework/starter/QZStarterLogo.h"
#include "framework/starter/QZStarterVideo.h"

namespace QZ::Starter {

// Plays the intro: the video, or the logo below API level 19 and whenever the video gives up.
class QZStarterPlayer : public engine::Component, public IQZStarterInitializable {
  ENGINE_TYPE(QZStarterPlayer, engine::Component)

 public:
  static void Reflect(engine::Fields<QZStarterPlayer>& f) {
    f.Add("logo", &QZStarterPlayer::logo).Add("video", &QZStarterPlayer::video);
  }

  // The first Android API level that plays the video.
  static constexpr int VideoApiLevel = 19;

  engine::Ref<QZStarterLogo> logo;
  engine::Ref<QZStarterVideo> video;

  engine::Event<> OnComplete;

  void Initialize() override;
  void Play();
  void Skip();
  // Below API level 19 (the level as the device's build class reports it).
  static bool IsLogoRequired();

  void OnApplicationPause(bool paused) override;

 private:
  void RaiseComplete() { OnComplete.Raise(); }
  void HandleInterrupted();
};

}  // namespace QZ::Starter
