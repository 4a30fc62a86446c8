/*
 * Spawns, slides and fires the corner button of the current scene. The static calls find the live
 * button through a slot in the current world, which Awake fills and OnDestroy clears, and spawn
 * one from the template if the slot is empty. Show slides the button down and lets it take
 * touches; two taps within the time-out, or the back key, reach Fire, which raises the shared
 * event and hides the button. Slides, taps and hints share a single tween member, so a new slide
 * or tap replaces whatever is running.
 */
#include "game/foundation/shell/HomeButton.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "framework/root/QZBase.h"
#include "game/foundation/shell/ResourceManager.h"

namespace farm {

namespace {

// The event lives in the world, not in the button, so its listeners outlast the button of any one
// scene.
struct HomeButtonStatics : engine::WorldService {
  engine::Ref<HomeButton> instance;
  HomeButton::HomeButtonHandler onHomeButtonTapped;
};

HomeButtonStatics& Statics() { return engine::World::Current().Service<HomeButtonStatics>(); }

}  // namespace

HomeButton::HomeButtonHandler& HomeButton::OnHomeButtonTapped() { return Statics().onHomeButtonTapped; }

HomeButton* HomeButton::ExistingInstance() { return Statics().instance.Get(); }

HomeButton* HomeButton::Instance() {
  if (HomeButton* live = ExistingInstance()) return live;
  return Spawn();
}

HomeButton* HomeButton::Spawn() {
  // Through the game's template cache; a missing template is reported there.
  engine::SceneObject* prototype =
      ResourceManager::GetGameObject(_backButtonResourceName, ResourceManager::ResourceTypes::Misc);
  if (!prototype) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(prototype, BackButtonPosition(), engine::Quaternion::Identity());
  if (!copy) return nullptr;
  copy->GetTransform()->SetLocalScale(engine::Vector3::One());
  HomeButton* button = copy->GetComponentInChildren<HomeButton>(true);
  // Spawn never fills the slot itself; the button's Awake does. If the copy yields no button,
  // whichever one is registered is returned, which may be null.
  return button ? button : ExistingInstance();
}

HomeButton::BackButtonType HomeButton::IconForScene(const std::string& sceneName) {
  if (sceneName == "FarmScreen") return BackButtonType::Map;
  if (sceneName == "MapScreen") return BackButtonType::Home;
  return BackButtonType::Back;
}

void HomeButton::Show() {
  HomeButton* button = Instance();
  if (!button || !button->downPoint) return;
  // Set before the slide starts, so the back key works at once, while touches wait for the
  // collider to be switched on when the slide ends.
  button->isShown = true;
  button->MoveTo(button->downPoint->LocalPosition().y, true);
}

void HomeButton::Hide() {
  if (HomeButton* button = Instance()) button->HideSelf();
}

void HomeButton::HideSelf() {
  isShown = false;
  if (upPoint) MoveTo(upPoint->LocalPosition().y, false);
  ToggleCollider(false);
}

void HomeButton::ShowHint() {
  HomeButton* button = Instance();
  // A hint gives way to any running slide or tap animation instead of interrupting it.
  if (!button || !button->buttonTransform || button->tween.IsPlaying()) return;
  button->tween = engine::Tweens::PunchScale(button->buttonTransform.Get(), {0.2f, 0.2f, 0.0f}, 1.0f, 10, 0.5f);
}

// The height is taken from upPoint or downPoint in local space and applied to the button in local
// space, so the points and the button must share the same parent space.
void HomeButton::MoveTo(float localY, bool enableColliderAtEnd) {
  tween.Kill();
  if (!buttonTransform) return;
  tween = engine::Tweens::LocalMoveY(buttonTransform.Get(), localY, popUpDownTime);
  if (enableColliderAtEnd) {
    // The callback keeps a handle and looks the button up on completion, because the button may be
    // destroyed during the half-second slide.
    const engine::ObjectHandle self = Handle();
    tween.OnComplete([self] {
      if (auto* button = static_cast<HomeButton*>(engine::Object::Resolve(self))) button->OnButtonShownUp();
    });
  }
}

bool HomeButton::IsBusy() const { return tween.IsPlaying(); }

// The starting value of -1 means no tap yet. With the default time-out of 3, a tap at 10 s
// followed by one at 12.5 s fires, since 2.5 <= 3; one at 13.5 s counts as a new first tap.
bool HomeButton::AssertDoubleTap() const { return lastTapTime > 0 && Now() - lastTapTime <= tapTimeOut; }

void HomeButton::ToggleCollider(bool enabled) {
  QZCommon::QZRaycastReceiver* receiver = homeButtonReceiver.Get();
  if (!receiver) return;
  if (auto* collider = receiver->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void HomeButton::OnButtonShownUp() { ToggleCollider(true); }

void HomeButton::OnAnimatedIn() { tween.Kill(); }

void HomeButton::Awake() { Statics().instance = this; }

void HomeButton::Start() {
  if (QZCommon::QZRaycastReceiver* receiver = homeButtonReceiver.Get()) {
    // Dropping the earlier subscription first keeps a single one, so a touch is not handled twice.
    receiver->OnTouchAndRelease.Remove(touchSubscription);
    touchSubscription = receiver->OnTouchAndRelease.Add(this, &HomeButton::HandleHomeButtonTouched);
  }
  buttonType = IconForScene(engine::World::Current().Scenes().GetActiveScene().Name());
  if (engine::VectorFrameAnimator* animator = backBtnAnimator.Get()) {
    // The enum value is the frame number: on MapScreen the type is Home, so frame 1 is shown. Any
    // type set in the scene data has just been overwritten.
    animator->SetFrameIndex(static_cast<float>(buttonType));
  }
}

void HomeButton::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // A hidden button cannot be pressed, and a parent's panel over the game keeps the key for itself.
  if (!isShown || QZ::Base::QZBase::IsOnScreen()) return;
  Fire();
}

void HomeButton::Fire() {
  // Listeners run before the button hides, so during the event it still counts as shown.
  OnHomeButtonTapped().Raise();
  HideSelf();
  ToggleCollider(false);
}

// The first tap only enlarges the button and opens the time window; a second tap inside the window
// fires it.
void HomeButton::HandleHomeButtonTouched(QZCommon::QZRaycastHit) {
  if (!isShown) return;
  if (AssertDoubleTap()) {
    Fire();
    return;
  }
  Helper::CancelInvoke(scaleDown);
  if (buttonTransform) {
    tween.Kill();
    tween = engine::Tweens::Scale(buttonTransform.Get(), engine::Vector3(1.2f, 1.1f, 1.1f), 0.5f)
                .SetEase(engine::Ease::OutBack);
  }
  // Scheduled for the moment the double-tap window closes, so the enlarged size tells the player
  // that another tap will fire. Passing this as owner skips the call if the button is gone by
  // then.
  scaleDown = Helper::Invoke(this, [this] { ScaleDown(); }, tapTimeOut);
  lastTapTime = Now();
}

void HomeButton::ScaleDown() {
  // Also takes the handle off Helper's list, where it would otherwise remain after the call has
  // run.
  Helper::CancelInvoke(scaleDown);
  scaleDown = {};
  tween.Kill();
  if (!buttonTransform) return;
  tween = engine::Tweens::Scale(buttonTransform.Get(), 1.0f, 0.6f).SetEase(engine::Ease::OutBounce);
}

void HomeButton::OnDestroy() {
  Helper::CancelInvoke(scaleDown);
  if (buttonTransform) engine::Tweens::Kill(buttonTransform.Get());
  HomeButtonStatics& statics = Statics();
  // A newer button may already have taken the slot, and it must keep it.
  if (statics.instance.Get() == this) statics.instance = {};
}

float HomeButton::Now() { return static_cast<float>(engine::World::Current().GetClock().time); }

}  // namespace farm
