/*
 * Picks a random animal kind that has not been taken yet and passes it to the AnimalVisual. The
 * taken kinds are in a static list shared by all pickers, so it must be cleared before the first
 * pick and not between picks.
 */
#include "game/farm/characters/RandomAnimalPicker.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace farm {

std::vector<AnimalType> RandomAnimalPicker::_chosenAnimals;

void RandomAnimalPicker::Awake() {
  if (!visual) visual = engine::Ref<AnimalVisual>(GetSceneObject()->GetComponent<AnimalVisual>());
  ClearOldAnimals();
}

void RandomAnimalPicker::ClearOldAnimals() { _chosenAnimals.clear(); }

void RandomAnimalPicker::SelectRandomAnimal() {
  // Drawing only among the kinds still free ends even when every kind is taken.
  std::vector<AnimalType> allowed;
  // With Quazo skipped, 9 leaves kinds 1 to 9 and 18 leaves kinds 1 to 18, so at most nine or
  // eighteen picks find a free kind.
  const int last = onlyChooseAdults ? 9 : 18;
  for (int kind = 0; kind <= last; ++kind) {
    const auto type = static_cast<AnimalType>(kind);
    if (type == AnimalType::Quazo) continue;
    if (std::find(_chosenAnimals.begin(), _chosenAnimals.end(), type) != _chosenAnimals.end()) continue;
    allowed.push_back(type);
  }
  if (allowed.empty()) {
    engine::Log::Warning(GetSceneObject()->Name() +
                         " finds no animal kind left to pick and keeps its own. - RandomAnimalPicker");
    return;
  }
  // The upper bound of Range has to be exclusive here, as the size itself is no valid index.
  const AnimalType chosen =
      allowed[static_cast<size_t>(engine::World::Current().GetRandom().Range(0, static_cast<int>(allowed.size())))];
  _chosenAnimals.push_back(chosen);
  if (visual) visual->SetAnimalType(chosen);
}

}  // namespace farm
