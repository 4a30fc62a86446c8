#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/farm/map/MapScreenAnimal.h"
#include "game/farm/map/MinigamePosition.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/foundation/economy/MinigameTypes.h"

namespace farm {

// The map's logic: the title character walks between the huts of open minigames and enters them,
// and the builder comes in when the coins cover the next hut, walks to the hut he is sent to and
// builds it on a second tap.
class MapScreenAnimalManager : public engine::Component {
  ENGINE_TYPE(MapScreenAnimalManager, engine::Component)

 public:
  static void Reflect(engine::Fields<MapScreenAnimalManager>& f) {
    f.Add("quazo", &MapScreenAnimalManager::quazo)
        .Add("mumbo", &MapScreenAnimalManager::mumbo)
        .Add("minigamePositions", &MapScreenAnimalManager::minigamePositions)
        .Add("aStar", &MapScreenAnimalManager::aStar)
        .Add("mumboUpStartPoint", &MapScreenAnimalManager::mumboUpStartPoint)
        .Add("mumboDownStartPoint", &MapScreenAnimalManager::mumboDownStartPoint)
        .Add("mumboWaitPoint", &MapScreenAnimalManager::mumboWaitPoint);
  }

  struct WorldPath {
    std::vector<engine::Vector3> points;
    float distance = 0.0f;
  };

  engine::Ref<MapScreenAnimal> quazo;
  engine::Ref<MapScreenAnimal> mumbo;
  std::vector<MinigamePosition> minigamePositions;
  engine::Ref<AStarPlane> aStar;
  engine::Ref<engine::Transform> mumboUpStartPoint;
  engine::Ref<engine::Transform> mumboDownStartPoint;
  engine::Ref<engine::Transform> mumboWaitPoint;
  // The hut the title character stands at or walks to.
  std::optional<MinigameTypes> quazoMinigameSelected;
  // The hut the builder stands at or walks to; FarmScreen for his wait point, none once he left.
  std::optional<MinigameTypes> mumboMinigameSelected;

  static constexpr float tryToMoveMumboDelay = 1.5f;
  static constexpr float hippoUnlockTimes[] = {0.4f, 0.8f, 1.2f};

  // The hut of the scene the child came from: any scene but a minigame's is the yard's gate.
  static MinigameTypes MinigameOfScene(const std::string& sceneName);

  std::optional<engine::Vector3> GetMinigamePosition(MinigameTypes minigameType) const;
  // None when the grid has no way there, or when the walker already stands at the target's node.
  std::optional<WorldPath> GetPathToMinigame(const engine::Transform* walker, engine::Vector3 target) const;
  void TryToMoveMumbo();
  void MoveMumboIn();
  void MoveMumboOut();
  // The exit he leaves by: the upper one from the huts up there, the lower one from anywhere else.
  engine::Vector3 GetMumboPosition() const;
  void OnMinigameSelected(MinigameTypes minigameType);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartMap();
  void Build(MinigameTypes minigameType);
  void OnMumboArrivedAtWaitPoint();
  void PlaceQuazo();
  bool SendWalker(MapScreenAnimal& walker, MinigameTypes minigameType);
  // The walks the map starts on its own: with no path the walker is put at the end all the same.
  static void WalkThere(MapScreenAnimal& walker, const std::optional<WorldPath>& path, engine::Vector3 end,
                        std::function<void()> done = {});

  engine::EventToken pageTurnedAway;
};

}  // namespace farm
