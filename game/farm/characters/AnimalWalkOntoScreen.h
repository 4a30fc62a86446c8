/*
 * Declares a component that ties a machine, a path and an animal together for an entrance. Awake
 * listens to the machine, Start moves the object to the first point, and the machine's event later
 * starts the walk.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/farm/characters/Animal.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// Waits at the start of its path and walks along it when its machine becomes visible.
class AnimalWalkOntoScreen : public engine::Component {
  ENGINE_TYPE(AnimalWalkOntoScreen, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalWalkOntoScreen>& f) {
    f.Add("machine", &AnimalWalkOntoScreen::machine)
        .Add("walkIntoScreenPath", &AnimalWalkOntoScreen::walkIntoScreenPath)
        .Add("walkIntoScreenDuration", &AnimalWalkOntoScreen::walkIntoScreenDuration)
        .Add("animal", &AnimalWalkOntoScreen::animal)
        .Method("MoveAnimalToStartPosition", &AnimalWalkOntoScreen::MoveAnimalToStartPosition)
        .Method("WalkOntoScreen", &AnimalWalkOntoScreen::WalkOntoScreen);
  }

  engine::Ref<GoodsMachine> machine;
  // Walked in order; the first entry is also the waiting place. The walk skips empty entries, but
  // an empty first one leaves the object waiting where it stands.
  std::vector<engine::Ref<engine::Transform>> walkIntoScreenPath;
  float walkIntoScreenDuration = 2.0f;
  engine::Ref<Animal> animal;

  void MoveAnimalToStartPosition();
  void WalkOntoScreen();

  void Awake() override;
  void Start() override { MoveAnimalToStartPosition(); }
};

}  // namespace farm
