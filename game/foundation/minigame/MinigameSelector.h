#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

class MapScreenPoppable;

// A minigame hut on the map. Locked, it shows its unlock price and shakes its board when the
// builder arrives; unlocked, it pops up once the page has turned away. A touch selects its
// minigame for the map's characters, and every touch shows the interstitial advert.
class MinigameSelector : public engine::Component {
  ENGINE_TYPE(MinigameSelector, engine::Component)

 public:
  static void Reflect(engine::Fields<MinigameSelector>& f) {
    f.Add("minigameType", &MinigameSelector::minigameType)
        .Add("raycastReceiver", &MinigameSelector::raycastReceiver)
        .Add("board", &MinigameSelector::board)
        .Add("icon", &MinigameSelector::icon)
        .Add("display", &MinigameSelector::display)
        .Add("paticles", &MinigameSelector::paticles);
  }

  MinigameTypes minigameType = MinigameTypes::Bread;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  engine::Ref<engine::Transform> board;
  engine::Ref<engine::Transform> icon;
  engine::Ref<DigitalDisplay> display;
  // The unlock particle systems sit under it.
  engine::Ref<engine::Transform> paticles;

  static constexpr float loadedPopTime = 0.5f;
  static constexpr float unlockPopTime = 1.0f;
  static constexpr float particleDelay = 1.0f;
  static constexpr float hidePriceTime = 0.3f;
  static constexpr float repriceTime = 0.7f;
  static constexpr float boardShakeTime = 0.7f;

  void Awake() override;
  void Start() override;

  void OnTouch();
  void OnLoaderDone();
  void OnMinigameUnlocked(MinigameTypes unlocked);
  void OnMumboAppeared();
  void ShowPrice(float time);
  void HidePrice(float time);
  void ShakeBoard();
  void PlayParticles();

 private:
  MapScreenPoppable* Poppable() const;
};

}  // namespace farm
