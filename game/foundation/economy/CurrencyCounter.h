#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/QZRaycastHit.h"

namespace farm {

class FarmLoader;

// The coin display of a scene: slides in, counts to the coins the child has and, outside the
// map, slides out again 8 s after its last change. One per scene.
class CurrencyCounter : public engine::Component {
  ENGINE_TYPE(CurrencyCounter, engine::Component)

 public:
  static void Reflect(engine::Fields<CurrencyCounter>& f) {
    f.Add("mainTransform", &CurrencyCounter::mainTransform)
        .Add("upPoint", &CurrencyCounter::upPoint)
        .Add("downPoint", &CurrencyCounter::downPoint)
        .Add("display", &CurrencyCounter::display)
        .Add("moveTime", &CurrencyCounter::moveTime)
        .Add("cam", &CurrencyCounter::cam)
        .Add("isVisible", &CurrencyCounter::isVisible);
  }

  static constexpr float hideDelay = 8.0f;
  static constexpr int testModeCoins = 5;

  engine::Ref<engine::Transform> mainTransform;
  engine::Ref<engine::Transform> upPoint;
  engine::Ref<engine::Transform> downPoint;
  engine::Ref<DigitalDisplay> display;
  float moveTime = 0.5f;
  engine::Ref<engine::Camera> cam;
  Helper::InvokeHandle invoke;
  bool isVisible = false;

  // The current scene's counter; null when it has none.
  static CurrencyCounter* Instance();

  // Each acts on the current scene's counter, and does nothing without one.
  static void Show();
  static void Hide();
  static void UpdateValue();
  static void Hint();
  // The counter as a viewport point of its camera; the viewport's centre without a counter.
  static engine::Vector3 GetViewportPosition();

  void ShowCounter();
  void HideCounter();
  void UpdateCounter();
  void HintCounter();
  engine::Vector3 GetViewport() const;

  void OnMinigameUnlocked(MinigameTypes minigame);
  void OnAnimatedIn(FarmLoader* loader);
  void DebugOnTouchCounter(QZCommon::QZRaycastHit hit);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool isInstance = false;
  engine::EventToken minigameUnlocked;
  engine::EventToken animatedIn;
  engine::EventToken debugTouch;
};

}  // namespace farm
