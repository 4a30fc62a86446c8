#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/starter/IQZStarterInitializable.h"

namespace QZ::Starter {

// The intro video in the device's language. It can be interrupted (and the logo shown instead)
// only between its preparation and its end.
class QZStarterVideo : public engine::Component, public IQZStarterInitializable {
  ENGINE_TYPE(QZStarterVideo, engine::Component)

 public:
  static void Reflect(engine::Fields<QZStarterVideo>& f) {
    f.Add("videoCamera", &QZStarterVideo::videoCamera)
        .Add("videoPlayer", &QZStarterVideo::videoPlayer)
        .Add("videoClipEnglish", &QZStarterVideo::videoClipEnglish)
        .Add("videoClipChinese", &QZStarterVideo::videoClipChinese);
  }
  bool IsBehaviour() const override { return false; }

  static constexpr double VideoSkipTargetTime = 7.0;
  // Portrait screens show the video in a band this many widths high.
  static constexpr float PortraitViewportFactor = 1.45f;

  engine::Ref<engine::Camera> videoCamera;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::shared_ptr<engine::VideoClip> videoClipEnglish;
  std::shared_ptr<engine::VideoClip> videoClipChinese;

  engine::Event<> OnComplete;
  engine::Event<> OnInterrupted;

  void Initialize() override;
  void Play();
  void Skip();
  void Interrupt();
  void DisableVideo();
  bool CanBeInterrupted() const { return canBeInterrupted; }

 private:
  void FitViewport();
  void HandlePrepared(engine::VideoPlayer* player);
  void HandleEnd(engine::VideoPlayer* player);
  void HandleError(engine::VideoPlayer* player, std::string message);
  engine::Routine InterruptRoutine();
  engine::Routine CompletionRoutine();

  bool canBeInterrupted = false;
  engine::EventToken errorToken;
};

}  // namespace QZ::Starter
