#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/economy/MinigameTypes.h"

namespace farm {

// The map's event hub: one per map scene, reachable through Instance while it lives.
class MapScreenMessenger : public engine::Component {
  ENGINE_TYPE(MapScreenMessenger, engine::Component)

 public:
  static void Reflect(engine::Fields<MapScreenMessenger>& f) {
    f.Method("MumboEntered", &MapScreenMessenger::MumboEntered);
  }

  using MinigameHandler = engine::Event<MinigameTypes>;
  using MumboHandler = engine::Event<>;

  // Null outside the map.
  static MapScreenMessenger* Instance();

  MinigameHandler OnMinigameSelected;
  // Raised once a minigame is paid for and opened; the stored progress already holds both.
  MinigameHandler OnMinigameUnlocked;
  // Raised when the builder has walked in to his waiting point.
  MumboHandler OnMumboAppeared;

  // Tells the map's listeners and does nothing else.
  void SelectMinigame(MinigameTypes minigameType) { OnMinigameSelected.Raise(minigameType); }
  void MinigameUnlocked(MinigameTypes minigameType) { OnMinigameUnlocked.Raise(minigameType); }
  void MumboAppeared() { OnMumboAppeared.Raise(); }
  // What an animation event of the builder's walk-in calls: the same news as his arrival.
  void MumboEntered() { MumboAppeared(); }

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
