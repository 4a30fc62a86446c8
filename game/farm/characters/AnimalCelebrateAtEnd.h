/*
 * Declares the delayed cheer, with Celebrate also reflected by name so that it can be started
 * without the completion event.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/characters/Animal.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// Cheers, after a short random wait, once the minigame is complete.
class AnimalCelebrateAtEnd : public engine::Component {
  ENGINE_TYPE(AnimalCelebrateAtEnd, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalCelebrateAtEnd>& f) {
    f.Add("animal", &AnimalCelebrateAtEnd::animal).Method("Celebrate", &AnimalCelebrateAtEnd::Celebrate);
  }

  // Upper end of the random wait in seconds; it spreads out the cheers of several animals.
  static constexpr float maxCelebrateDelay = 2.3f;

  engine::Ref<Animal> animal;
  // The cheer still waiting to run; empty when there is none.
  Helper::InvokeHandle currentInvoke;

  void Celebrate();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace farm
