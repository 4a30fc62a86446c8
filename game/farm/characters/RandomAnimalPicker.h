#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/foundation/economy/AnimalType.h"

namespace farm {

// Gives a background animal a kind no other picker of the scene has taken.
class RandomAnimalPicker : public engine::Component {
  ENGINE_TYPE(RandomAnimalPicker, engine::Component)

 public:
  static void Reflect(engine::Fields<RandomAnimalPicker>& f) {
    f.Add("onlyChooseAdults", &RandomAnimalPicker::onlyChooseAdults)
        .Add("visual", &RandomAnimalPicker::visual)
        .Method("SelectRandomAnimal", &RandomAnimalPicker::SelectRandomAnimal)
        .Method("ClearOldAnimals", &RandomAnimalPicker::ClearOldAnimals);
  }

  // The kinds taken in the current scene; every picker empties it when created, and all pickers
  // of a scene are created before any of them starts.
  static std::vector<AnimalType> _chosenAnimals;

  bool onlyChooseAdults = false;
  engine::Ref<AnimalVisual> visual;

  void SelectRandomAnimal();
  void ClearOldAnimals();
  static bool IsAdult(AnimalType type) { return static_cast<int>(type) < 10; }

  void Awake() override;
  void Start() override { SelectRandomAnimal(); }
};

}  // namespace farm
