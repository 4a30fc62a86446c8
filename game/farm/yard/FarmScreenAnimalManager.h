#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/yard/CustomerAnimal.h"
#include "game/foundation/economy/AnimalType.h"
#include "game/foundation/economy/CustomerAnimalData.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// The farm yard's customers: one dressed animal of every kind waits off-screen, and every few
// seconds an idle one walks in on a free lane. Three finished customers start a payout.
class FarmScreenAnimalManager : public engine::Component {
  ENGINE_TYPE(FarmScreenAnimalManager, engine::Component)

 public:
  static void Reflect(engine::Fields<FarmScreenAnimalManager>& f) {
    f.Add("areas", &FarmScreenAnimalManager::areas)
        .Add("timeToMoveCustomerIn", &FarmScreenAnimalManager::timeToMoveCustomerIn)
        .Add("numberOfCustomersServed", &FarmScreenAnimalManager::numberOfCustomersServed);
  }

  // By lane; as many finished customers as lanes start a payout.
  std::vector<engine::Ref<CustomerArea>> areas;
  static constexpr const char* animalPrefabName = "FarmScreenAnimal";
  std::vector<engine::Ref<CustomerAnimal>> animals;
  float timeToMoveCustomerIn = 8.0f;
  int numberOfCustomersServed = 0;

  void SpawnAnimals();
  void TryMoveAnimal();
  CustomerAnimal* GetAnimal(AnimalType kind);
  CustomerAnimal* GetNewAnimalFromResources();
  static bool AssertCorrectAnimalType(AnimalType kind);
  void Initialize();

  void Start() override;
  void OnDestroy() override;

 private:
  void OnLoadAnimationOutComplete();
  void OnStartLoadSequence();
  void OnCustomerDone(const std::shared_ptr<CustomerAnimalData>& data);

  engine::EventToken pageTurnedAway;
  engine::EventToken saving;
  Helper::InvokeHandle pacer;
  bool started = false;
};

}  // namespace farm
