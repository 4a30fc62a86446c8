/*
 * Picks the lock's layout for the screen's shape, shows the typed digits and runs the panel's
 * motions and the canvas fades. Setup has to come first: it activates one canvas, settles which
 * canvas group the fades change and collects the digit labels that SetBirthYearNumbers fills.
 * Fades and the error shake run as routines over several frames and report their end through a
 * callback, while button presses go straight out through the events.
 */
#include "modules/parentslock/QZParentsLockUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/ui/tween/QZTweenObjManager.h"
#include "framework/ui/tween/QZTweenTransform.h"
#include "modules/parentslock/QZParentsLockUIEnteredDigit.h"

namespace QZ::ParentsLock::UI {
namespace {

using QZ::Base::Tween::QZTweenEaseType;
using QZ::Base::Tween::QZTweenTransform;

bool Shows(const QZParentsLockOrientation& orientation) {
  const engine::SceneObject* canvas = orientation.canvas.Get();
  return canvas && canvas->ActiveInHierarchy();
}

}  // namespace

void QZParentsLockUIManager::Initialize() { initialized_ = true; }

// A square screen counts as portrait, since the width must be strictly greater.
bool QZParentsLockUIManager::IsLandscapeModeOn() { return engine::Screen::Width() > engine::Screen::Height(); }

void QZParentsLockUIManager::Setup() {
  // Only the orientation in use shows, so only its keys take touches and only its slots are found.
  const bool wide = IsLandscapeModeOn();
  if (auto* canvas = landscape.canvas.Get()) canvas->SetActive(wide);
  if (auto* canvas = portrait.canvas.Get()) canvas->SetActive(!wide);
  // Only a landscape canvas with its own group replaces the current group; in portrait the one
  // already set stays.
  if (wide) {
    if (auto* canvas = landscape.canvas.Get()) {
      if (auto* group = canvas->GetComponent<engine::CanvasGroup>()) currentCanvasGroup = group;
    }
  }
  if (auto* group = currentCanvasGroup.Get()) group->alpha = 0.0f;

  birthYearNumbersText.clear();
  const auto digits = GetSceneObject()->GetComponentsInChildren<QZParentsLockUIEnteredDigit>();
  // One slot per label found, grown when a place lies beyond that: two labels marked 0 and 3 give
  // 2 slots, then 4, with slots 1 and 2 left empty. Code that reads the slots must therefore
  // expect null.
  birthYearNumbersText.resize(digits.size());
  for (QZParentsLockUIEnteredDigit* digit : digits) {
    const int place = digit->digitPlace;
    if (place < 0 || place >= YEAR_DIGIT_COUNT) continue;
    if (static_cast<size_t>(place) >= birthYearNumbersText.size()) birthYearNumbersText.resize(place + 1);
    birthYearNumbersText[place] = digit->GetComponent<engine::Text>();
  }
  ResetAgeNumbers();
}

void QZParentsLockUIManager::SetBackgroundTransparency(bool isSolidColor) {
  QZParentsLockOrientation& shown = IsLandscapeModeOn() ? landscape : portrait;
  if (auto* image = shown.backgroundImage.Get()) image->color = isSolidColor ? engine::Color(0, 0, 0, 1) : translucentColor;
}

engine::RectTransform* QZParentsLockUIManager::ActivePanel() const {
  if (Shows(landscape)) return landscape.objectToShakeAfterError.Get();
  if (Shows(portrait)) return portrait.objectToShakeAfterError.Get();
  return nullptr;
}

// With no canvas showing this falls back to the portrait panel, unlike ActivePanel, which gives
// none. Without a panel it returns and the callback never runs.
void QZParentsLockUIManager::ScaleParentsLock(OnFinished onScaleFinished) {
  engine::RectTransform* panel =
      Shows(landscape) ? landscape.objectToShakeAfterError.Get() : portrait.objectToShakeAfterError.Get();
  if (!panel) return;
  // A caller joining an open lock starts the scale-in again rather than queueing one more behind it.
  if (auto* tweens = panel->GetSceneObject()->GetComponent<QZ::Base::Tween::QZTweenObjManager>()) tweens->StopAll(false);
  panel->SetLocalScale(engine::Vector3(SHRUNK_SIZE, SHRUNK_SIZE, SHRUNK_SIZE));
  QZTweenTransform::QZScale(static_cast<engine::Transform*>(panel), engine::Vector3(1, 1, 1), ANIMATION_DURATION,
                            QZTweenEaseType::BackOut, std::move(onScaleFinished));
}

void QZParentsLockUIManager::FadeInstantly(float targetAlpha) {
  auto* group = currentCanvasGroup.Get();
  if (!group) return;
  group->alpha = targetAlpha;
  group->blocksRaycasts = std::fabs(targetAlpha) > 1e-6f;
}

void QZParentsLockUIManager::Fade(float targetAlpha, OnFinished onFadeFinished) {
  StartRoutine(FadeRoutine(targetAlpha, std::move(onFadeFinished)));
}

// Each pass moves alpha by at most 0.07, then waits 0.01 s: from 0 to 1 takes fourteen full steps
// to 0.98 and a last one of 0.02, so the target is not overshot. If the group is destroyed
// meanwhile, the loop ends without the callback.
engine::Routine QZParentsLockUIManager::FadeRoutine(float targetAlpha, OnFinished onFadeFinished) {
  engine::Ref<engine::CanvasGroup> group = currentCanvasGroup;
  // Set before the first step, so a lock fading out stops taking touches at once, while it is
  // still visible.
  if (group) group->blocksRaycasts = std::fabs(targetAlpha) > 1e-6f;
  while (group) {
    if (std::fabs(group->alpha - targetAlpha) < 1e-6f) {
      if (onFadeFinished) onFadeFinished();
      co_return;
    }
    const float step = std::min(FADE_CANVAS_STEP, std::fabs(targetAlpha - group->alpha));
    group->alpha += group->alpha < targetAlpha ? step : -step;
    co_await engine::Seconds(FADE_CANVAS_DELTA);
  }
}

void QZParentsLockUIManager::ShakeToShowError(OnFinished onMotionFinished) {
  engine::RectTransform* panel = ActivePanel();
  if (!panel) return;
  StartRoutine(ShakeRoutine(panel, std::move(onMotionFinished)));
}

// The panel is checked again after each wait because it may be destroyed meanwhile; leaving early
// drops the callback. Nominal timing is a 0.2 s delay, ten waits of 0.095 s and the 0.5 s shrink,
// so about 1.65 s until the callback.
engine::Routine QZParentsLockUIManager::ShakeRoutine(engine::Ref<engine::RectTransform> panel,
                                                     OnFinished onMotionFinished) {
  const engine::Vector2 start = panel->AnchoredPosition();
  // The swings use fixed end points taken from the starting position, so they do not drift: a
  // start at x = 100 gives 59 and 141.
  const engine::Vector2 left(start.x - SHAKE_OFFSET, start.y);
  const engine::Vector2 right(start.x + SHAKE_OFFSET, start.y);
  const double wait = SHAKE_DURATION + SHAKE_PAUSE;
  co_await engine::Seconds(DELAY_BEFORE_SHAKE_DURATION);
  if (!panel) co_return;

  engine::Vector2 here = panel->AnchoredPosition();
  QZTweenTransform::QZMoveLocal(panel.Get(), engine::Vector2(here.x - SHAKE_OFFSET / 2, here.y), SHAKE_DURATION / 2,
                                QZTweenEaseType::SineOut);
  co_await engine::Seconds(wait);
  for (int i = 0; i < 8; ++i) {
    if (!panel) co_return;
    QZTweenTransform::QZMoveLocal(panel.Get(), i % 2 == 0 ? right : left, SHAKE_DURATION, QZTweenEaseType::SineInOut);
    co_await engine::Seconds(wait);
  }
  if (!panel) co_return;
  here = panel->AnchoredPosition();
  QZTweenTransform::QZMoveLocal(panel.Get(), engine::Vector2(here.x + SHAKE_OFFSET / 2, here.y), SHAKE_DURATION / 2,
                                QZTweenEaseType::SineIn);
  co_await engine::Seconds(wait);
  if (!panel) co_return;
  // The callback travels with the shrink tween, so it waits for the end of that motion and not
  // just of the shake.
  QZTweenTransform::QZScale(static_cast<engine::Transform*>(panel.Get()), engine::Vector3(0, 0, 0), ANIMATION_DURATION,
                            QZTweenEaseType::BackIn, std::move(onMotionFinished));
}

// Stopping the tweens alone would not be enough, as the shake routine would resume and start its
// next move. Stopping all routines also ends a running fade, whose callback then never runs.
void QZParentsLockUIManager::ForceShakeToStop() {
  StopAllRoutines();
  engine::RectTransform* panel = ActivePanel();
  if (!panel) return;
  if (auto* tweens = panel->GetSceneObject()->GetComponent<QZ::Base::Tween::QZTweenObjManager>()) tweens->StopAll(false);
}

// Hides all slots first, so a shortened year leaves no old digit behind: {1, 9, 8} fills slots 0
// to 2 and slot 3 stays hidden. Digits beyond the last slot are ignored.
void QZParentsLockUIManager::SetBirthYearNumbers(const std::vector<int>& numbers) {
  ResetAgeNumbers();
  for (size_t i = 0; i < numbers.size() && i < birthYearNumbersText.size(); ++i) {
    auto* text = birthYearNumbersText[i].Get();
    if (!text) continue;
    text->SetEnabled(true);
    text->SetText(std::to_string(numbers[i]));
  }
}

void QZParentsLockUIManager::ResetAgeNumbers() {
  for (auto& slot : birthYearNumbersText) {
    if (auto* text = slot.Get()) text->SetEnabled(false);
  }
}

void QZParentsLockUIManager::OnKeypadButtonPressedUI(int number) {
  // A second finger on the glass is a child's hand, not a parent typing.
  if (OnKeypadButtonPressedEvent.Empty() || engine::Input::TouchCount() > 1) return;
  OnKeypadButtonPressedEvent.Invoke(number);
}

void QZParentsLockUIManager::OnBackButtonPressedUI() { OnBackButtonPressedEvent.Invoke(); }

void QZParentsLockUIManager::OnCloseButtonPressedUI() { OnCloseButtonPressedEvent.Invoke(); }

}  // namespace QZ::ParentsLock::UI
