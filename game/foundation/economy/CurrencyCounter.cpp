/*
 * Slides the scene's coin display in and out and makes it count to the money held by GameProgress.
 * The static calls reach the scene's counter through a reference kept per world, which Awake sets
 * and OnDestroy clears. Showing the counter, unlocking a minigame, finishing the load animation
 * and the test-mode touch all end in UpdateCounter, which sets the number and restarts the delay
 * before hiding.
 */
#include "game/foundation/economy/CurrencyCounter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Settings.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

namespace {

struct CounterInstance : engine::WorldService {
  engine::Ref<CurrencyCounter> instance;
};

engine::Ref<CurrencyCounter>& TheInstance() { return engine::World::Current().Service<CounterInstance>().instance; }

}  // namespace

CurrencyCounter* CurrencyCounter::Instance() { return TheInstance().Get(); }

void CurrencyCounter::Show() {
  if (CurrencyCounter* counter = Instance()) counter->ShowCounter();
}

void CurrencyCounter::Hide() {
  if (CurrencyCounter* counter = Instance()) counter->HideCounter();
}

void CurrencyCounter::UpdateValue() {
  if (CurrencyCounter* counter = Instance()) counter->UpdateCounter();
}

void CurrencyCounter::Hint() {
  if (CurrencyCounter* counter = Instance()) counter->HintCounter();
}

engine::Vector3 CurrencyCounter::GetViewportPosition() {
  CurrencyCounter* counter = Instance();
  return counter ? counter->GetViewport() : engine::Vector3(0.5f, 0.5f, 0.0f);
}

void CurrencyCounter::Awake() {
  // A second counter destroys its scene object and leaves isInstance false. Start and OnDestroy
  // test that flag, so the duplicate neither subscribes nor clears the first counter's reference.
  if (CurrencyCounter* other = Instance(); other && other != this) {
    engine::Log::Error("You can have only one Currency counter");
    engine::Object::Destroy(GetSceneObject());
    return;
  }
  TheInstance() = this;
  isInstance = true;
}

void CurrencyCounter::Start() {
  if (!isInstance) return;
  MapScreenMessenger* map = MapScreenMessenger::Instance();
  // Without a messenger the counter subscribes to nothing and changes only when it is called
  // directly.
  if (!map) return;
  minigameUnlocked = map->OnMinigameUnlocked.Add(this, [this](MinigameTypes type) { OnMinigameUnlocked(type); });
  animatedIn = FarmLoader::OnLoadAnimationInComplete().Add(this, [this](FarmLoader* loader) { OnAnimatedIn(loader); });
  if (!Settings::TestModeOn()) return;
  if (auto* receiver = GetComponentInChildren<QZCommon::QZRaycastReceiver>()) {
    debugTouch = receiver->OnTouch.Add(this, [this](QZCommon::QZRaycastHit hit) { DebugOnTouchCounter(hit); });
  }
}

void CurrencyCounter::OnDestroy() {
  if (!isInstance || Instance() != this) return;
  TheInstance() = {};
  FarmLoader::OnLoadAnimationInComplete().Remove(animatedIn);
  if (MapScreenMessenger* map = MapScreenMessenger::Instance()) map->OnMinigameUnlocked.Remove(minigameUnlocked);
  // The pending hide captures this, so it is dropped together with the counter.
  Helper::CancelInvoke(invoke);
  invoke = {};
}

void CurrencyCounter::ShowCounter() {
  // A call while visible returns before UpdateCounter, so it neither refreshes the number nor
  // extends the hide delay.
  if (isVisible) return;
  UpdateCounter();
  if (mainTransform && downPoint)
    engine::Tweens::LocalMoveY(mainTransform.Get(), downPoint->LocalPosition().y, moveTime);
  // The flag flips when the slide starts, not when it ends, so a hide can follow while the counter
  // is still moving.
  isVisible = true;
}

void CurrencyCounter::HideCounter() {
  if (!isVisible) return;
  if (mainTransform && upPoint) engine::Tweens::LocalMoveY(mainTransform.Get(), upPoint->LocalPosition().y, moveTime);
  isVisible = false;
}

void CurrencyCounter::UpdateCounter() {
  if (display) display->SetValue(GameProgress::GetMoney(), 0.3f, engine::Ease::OutQuad);
  // The earlier hide is cancelled before the map check, so none stays pending on the map.
  // Elsewhere the delay starts anew: updates at 0 s and 5 s hide the counter at 13 s, not at 8 s.
  Helper::CancelInvoke(invoke);
  invoke = {};
  // On the map the coins stay in view.
  if (FarmLoader::NextScene() == Settings::MapLevel) return;
  invoke = Helper::Invoke(
      this, [this] { HideCounter(); }, hideDelay);
}

void CurrencyCounter::HintCounter() {
  // A tween already running on the transform, be it a slide or an earlier shake, makes the hint do
  // nothing, so shakes don't pile up.
  if (!mainTransform || engine::Tweens::IsTweening(mainTransform.Get())) return;
  engine::Tweens::ShakeScale(mainTransform.Get(), 0.7f, engine::Vector3(0.1f, 0.1f, 0.0f), 10, 45.0f);
}

engine::Vector3 CurrencyCounter::GetViewport() const {
  // The point comes from this component's own transform, not from mainTransform, which is the one
  // that slides.
  const engine::Vector3 position = GetTransform()->Position();
  return cam ? cam->WorldToViewportPoint(position) : engine::Vector3(0.5f, 0.5f, 0.0f);
}

void CurrencyCounter::OnMinigameUnlocked(MinigameTypes /*minigame*/) { UpdateCounter(); }

void CurrencyCounter::OnAnimatedIn(FarmLoader* /*loader*/) { UpdateCounter(); }

void CurrencyCounter::DebugOnTouchCounter(QZCommon::QZRaycastHit /*hit*/) {
  GameProgress::AddMoney(testModeCoins);
  UpdateCounter();
}

}  // namespace farm
