#pragma once
#include "engine/core/Component.h"
#include "framework/core/QZGameSettingsProxySetting.h"

namespace farm {

// Joins the framework and the game in the intro scene: starts the framework's launch, applies the
// stored sound and music switches to the sound player, releases the splash once every module has
// launched and tells the game; shows the parent centre when the intro screen asks for it.
class QZFrameworkHandler : public engine::Component {
  ENGINE_TYPE(QZFrameworkHandler, engine::Component)

 public:
  enum class CPAnimStatus { AnimIn = 0, AnimOut = 1, InstantIn = 2, InstantOut = 3, None = 4 };

  bool IsBehaviour() const override { return false; }

  CPAnimStatus animStatus = CPAnimStatus::None;
  bool _instanceOnInitialModuleIsOutOffScreen = false;
  static bool& WeChatPopupSession();

  void SetSoundEnabled(bool on);
  void SetMusicEnabled(bool on);
  void CPAnimIn();
  void CPAnimOut();
  void CPInstantIn();
  void CPInstantOut();
  void OnUtilitiesAndModulesLaunchedHandler();
  void OnSettingsDataChangedWithTypeHandler(QZ::Base::GameSettings::QZGameSettingsProxySetting type, bool enable);
  void ToggleTestMode(bool) {}
  void InstanceOnInitialModuleIsOutOffScreen();
  void OnWeChatPopupShown() { WeChatPopupSession() = true; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void StartListener();
  void StopListener();
  void StartQZFramework();
  void ApplySettings();
  static bool IsIn(CPAnimStatus status) { return status == CPAnimStatus::AnimIn || status == CPAnimStatus::InstantIn; }
  static bool IsOut(CPAnimStatus status) {
    return status == CPAnimStatus::AnimOut || status == CPAnimStatus::InstantOut;
  }
};

const char* CPAnimStatusName(QZFrameworkHandler::CPAnimStatus status);

}  // namespace farm
