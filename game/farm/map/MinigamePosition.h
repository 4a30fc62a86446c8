#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/economy/MinigameTypes.h"

namespace farm {

// Where the map's characters stand at one hut; the yard's gate is the hut of FarmScreen.
struct MinigamePosition {
  MinigameTypes minigameType = MinigameTypes::FarmScreen;
  engine::Ref<engine::Transform> position;

  static void Reflect(engine::Fields<MinigamePosition>& f) {
    f.Add("minigameType", &MinigamePosition::minigameType).Add("position", &MinigamePosition::position);
  }
};

}  // namespace farm
