#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "modules/parentslock/QZParentsLockOrientation.h"

namespace QZ::ParentsLock::UI {

// The lock's screen: both orientations, the keypad, the four digit slots, the fades and the error
// shake. It only shows and reports; the manager decides.
class QZParentsLockUIManager : public engine::Component {
  ENGINE_TYPE(QZParentsLockUIManager, engine::Component)

 public:
  using OnFinished = QZ::Base::Callback<>;

  static constexpr int YEAR_DIGIT_COUNT = 4;
  static constexpr float FADE_CANVAS_DELTA = 0.01f;
  static constexpr float FADE_CANVAS_STEP = 0.07f;
  static constexpr float SHAKE_OFFSET = 41.0f;
  static constexpr float SHAKE_DURATION = 0.095f;
  static constexpr float DELAY_BEFORE_SHAKE_DURATION = 0.2f;
  static constexpr float SHRUNK_SIZE = 0.1f;
  static constexpr float ANIMATION_DURATION = 0.5f;
  static constexpr float SHAKE_PAUSE = 0.0f;

  QZParentsLockOrientation landscape;
  QZParentsLockOrientation portrait;
  engine::Color translucentColor{0.0f, 0.0f, 0.0f, 0.75f};
  engine::Ref<engine::CanvasGroup> currentCanvasGroup;
  // Filled by Setup: slot i shows digit i of the year.
  std::vector<engine::Ref<engine::Text>> birthYearNumbersText;

  QZ::Base::Action<> OnBackButtonPressedEvent;
  QZ::Base::Action<> OnCloseButtonPressedEvent;
  QZ::Base::Action<int> OnKeypadButtonPressedEvent;

  static void Reflect(engine::Fields<QZParentsLockUIManager>& fields) {
    fields.Add("landscape", &QZParentsLockUIManager::landscape)
        .Add("portrait", &QZParentsLockUIManager::portrait)
        .Add("translucentColor", &QZParentsLockUIManager::translucentColor)
        .Add("currentCanvasGroup", &QZParentsLockUIManager::currentCanvasGroup)
        .Method("OnKeypadButtonPressedUI", &QZParentsLockUIManager::OnKeypadButtonPressedUI)
        .Method("OnBackButtonPressedUI", &QZParentsLockUIManager::OnBackButtonPressedUI)
        .Method("OnCloseButtonPressedUI", &QZParentsLockUIManager::OnCloseButtonPressedUI);
  }
  bool IsBehaviour() const override { return false; }

  void Initialize();
  void Setup();
  static bool IsLandscapeModeOn();

  void SetBackgroundTransparency(bool isSolidColor);
  // Scales the active orientation's panel in from SHRUNK_SIZE.
  void ScaleParentsLock(OnFinished onScaleFinished);
  void FadeInstantly(float targetAlpha);
  void Fade(float targetAlpha, OnFinished onFadeFinished);
  void ShakeToShowError(OnFinished onMotionFinished);
  // Stops the panel's running and queued motions, without their callbacks.
  void ForceShakeToStop();
  void SetBirthYearNumbers(const std::vector<int>& numbers);
  void ResetAgeNumbers();

  // Bound to the template's controls.
  void OnKeypadButtonPressedUI(int number);
  void OnBackButtonPressedUI();
  void OnCloseButtonPressedUI();

  // The panel of the orientation whose canvas shows, landscape first; none when neither shows.
  engine::RectTransform* ActivePanel() const;

 private:
  engine::Routine FadeRoutine(float targetAlpha, OnFinished onFadeFinished);
  engine::Routine ShakeRoutine(engine::Ref<engine::RectTransform> panel, OnFinished onMotionFinished);

  bool initialized_ = false;
};

}  // namespace QZ::ParentsLock::UI
