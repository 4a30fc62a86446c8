#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"
#include "game/foundation/economy/AnimalType.h"
#include "game/foundation/economy/CustomerState.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/PathType.h"

namespace farm {

// A customer waiting in the farm yard, kept across runs in "customers.binary".
class CustomerAnimalData {
 public:
  static constexpr const char* ClassName = "CustomerAnimalData";

  AnimalType animalType = AnimalType::Quazo;
  // The customer's place in the scene; it belongs to the scene, so it is never stored.
  engine::Ref<engine::Component> area;
  CustomerState customerState = CustomerState::Idle;
  PathType path = PathType::Left;
  int numberOfRequestedGoods = 0;
  int remainingItems = 0;
  GoodTypes requestedGood = GoodTypes::Bread;
  bool specialAnimal = false;
  std::vector<std::shared_ptr<GoodData>> goods;

  // A new customer of `kind`: its order size (1 to 3) and whether it is special, drawn from the
  // world's generator or the one given.
  static std::shared_ptr<CustomerAnimalData> Create(AnimalType kind);
  static std::shared_ptr<CustomerAnimalData> Create(AnimalType kind, engine::Random& random);
  // One order size draw: 1 at 50 %, 2 at 35 %, 3 at 15 %.
  static int GetNumberOfRequestedGoods();
  static int GetNumberOfRequestedGoods(engine::Random& random);

  std::shared_ptr<engine::NrbfRecord> ToRecord() const;
  static engine::NrbfResult<std::shared_ptr<CustomerAnimalData>> FromRecord(const engine::NrbfRecord& record);
};

}  // namespace farm
