#pragma once
#include <string>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// The button in the corner that leads back a step: from a minigame or the farm yard to the map,
// from the map to the intro. A double tap or the back key fires it, once, and hides it.
class HomeButton : public engine::Component {
  ENGINE_TYPE(HomeButton, engine::Component)

 public:
  // The icon: its value is the frame the button's animator shows.
  enum class BackButtonType { Back = 0, Home = 1, Map = 2 };
  using HomeButtonHandler = engine::Event<>;

  static void Reflect(engine::Fields<HomeButton>& f) {
    f.Add("buttonType", &HomeButton::buttonType)
        .Add("homeButtonReceiver", &HomeButton::homeButtonReceiver)
        .Add("buttonTransform", &HomeButton::buttonTransform)
        .Add("upPoint", &HomeButton::upPoint)
        .Add("downPoint", &HomeButton::downPoint)
        .Add("backBtnAnimator", &HomeButton::backBtnAnimator)
        .Add("lastTapTime", &HomeButton::lastTapTime)
        .Add("tapTimeOut", &HomeButton::tapTimeOut);
  }

  BackButtonType buttonType = BackButtonType::Back;
  engine::Ref<QZCommon::QZRaycastReceiver> homeButtonReceiver;
  engine::Ref<engine::Transform> buttonTransform;
  engine::Ref<engine::Transform> upPoint;
  engine::Ref<engine::Transform> downPoint;
  engine::Ref<engine::VectorFrameAnimator> backBtnAnimator;
  float lastTapTime = -1.0f;
  float tapTimeOut = 3.0f;

  static constexpr float popUpDownTime = 0.5f;
  inline static const std::string _backButtonResourceName = "BackButton";
  static engine::Vector3 BackButtonPosition() { return {3000, 3000, 3000}; }

  // Raised when the button fires.
  static HomeButtonHandler& OnHomeButtonTapped();

  // The current scene's button, spawned when there is none; null when its template is missing.
  static HomeButton* Instance();
  // The current scene's button, never spawning one.
  static HomeButton* ExistingInstance();
  static HomeButton* Spawn();
  static void Show();
  static void Hide();
  static void ShowHint();
  // The icon each scene shows: the map in the farm yard, home on the map, back everywhere else.
  static BackButtonType IconForScene(const std::string& sceneName);

  bool IsBusy() const;
  // Whether the next tap would fire the button, without tapping it.
  bool AssertDoubleTap() const;
  void ToggleCollider(bool enabled);
  void OnButtonShownUp();
  // What the scene loader calls once its page covers the screen.
  void OnAnimatedIn();
  // Shown since the last Show, until it fires or hides.
  bool IsShown() const { return isShown; }
  void HandleHomeButtonTouched(QZCommon::QZRaycastHit hit);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Fire();
  void HideSelf();
  void MoveTo(float localY, bool enableColliderAtEnd);
  void ScaleDown();
  static float Now();

  engine::Tween tween;
  Helper::InvokeHandle scaleDown;
  engine::EventToken touchSubscription;
  bool isShown = false;
};

}  // namespace farm
