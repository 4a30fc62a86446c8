#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "toolkit/input/QZRaycastHit.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

class FarmLoader;

// The intro screen: checks the saved data's version, pulses the play button that leads to the map,
// offers to quit on the back key and asks for the parent centre's corner button once the framework
// has loaded.
class IntroScreenManager : public engine::Component {
  ENGINE_TYPE(IntroScreenManager, engine::Component)

 public:
  static void Reflect(engine::Fields<IntroScreenManager>& f) {
    f.Add("playBtn", &IntroScreenManager::playBtn)
        .Method("ShowCP", &IntroScreenManager::ShowCP)
        .Method("ShowCPInstant", &IntroScreenManager::ShowCPInstant)
        .Method("HideCP", &IntroScreenManager::HideCP)
        .Method("OnEnableTestMode", &IntroScreenManager::OnEnableTestMode)
        .Method("SelectQualityLevel", &IntroScreenManager::SelectQualityLevel);
  }

  // The stored version of the saved data this build reads.
  inline static const std::string SaveVersionKey = "GIT";
  static constexpr float PulseSmall = 0.9f;
  static constexpr float PulseLarge = 1.2f;
  static constexpr float PulseDuration = 1.2f;
  static constexpr float PressedScale = 0.7f;
  static constexpr float PressDuration = 0.6f;
  static constexpr float DebugConsoleDelay = 1.0f;

  engine::Ref<QZCommon::QZRaycastReceiver> playBtn;
  bool isLoading = false;
  engine::Ref<engine::Transform> playBtnTransform;
  engine::Sequence playBtnSequence;
  bool isFrameworkLoaded = false;
  // True until play is first pressed in this run.
  static bool& _firstRun();

  static void CheckSaveData();
  void StartPostCutscene();
  void StartButtonHint();
  void FrameworkLoaded();
  void OnPressedPlay(QZCommon::QZRaycastHit hit);
  void OnScaledDownPlayBtn();
  void OnAnimatedOut(FarmLoader* loader);
  void QuitApplication();
  void ShowCP();
  void ShowCPInstant();
  void HideCP();
  void OnEnableTestMode();
  void SelectQualityLevel() {}

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Transform* PlayButtonTransform();
  void AskToQuit();
  engine::Routine EnableDebugConsoleLater();

  bool playSubscribed = false;
};

}  // namespace farm
