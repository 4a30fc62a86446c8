/*
 * Draws new customers at random and maps customers to and from their save records. Every draw goes
 * through the generator passed in, or the world's own when none is given. ToRecord and FromRecord
 * must use the same member names. The scene reference `area` is not written, so a loaded customer
 * starts without one.
 */
#include "game/foundation/economy/CustomerAnimalData.h"

#include "engine/loop/World.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "game/foundation/economy/GoodDataFormat.h"
#include "game/foundation/shell/Settings.h"

namespace farm {

int CustomerAnimalData::GetNumberOfRequestedGoods() {
  return GetNumberOfRequestedGoods(engine::World::Current().GetRandom());
}

int CustomerAnimalData::GetNumberOfRequestedGoods(engine::Random& random) {
  // The draw gives 0 to 99: the 50 values 0 to 49 order one good, the 35 values 50 to 84 order
  // two, and the 15 values 85 to 99 order three.
  const int r = random.Range(0, 100);
  if (r < 50) return 1;
  if (r > 84) return 3;
  return 2;
}

std::shared_ptr<CustomerAnimalData> CustomerAnimalData::Create(AnimalType kind) {
  return Create(kind, engine::World::Current().GetRandom());
}

std::shared_ptr<CustomerAnimalData> CustomerAnimalData::Create(AnimalType kind, engine::Random& random) {
  auto data = std::make_shared<CustomerAnimalData>();
  data->animalType = kind;
  // The order size is drawn before the special flag. Swapping the two draws would give other
  // customers for the same seed.
  data->numberOfRequestedGoods = GetNumberOfRequestedGoods(random);
  // Nothing is served yet, so the whole order remains. State, path, requested good and goods keep
  // their defaults from the class.
  data->remainingItems = data->numberOfRequestedGoods;
  data->specialAnimal = random.Range(0, 100) < Settings::ChanceToSpawnSpecialAnimal;
  return data;
}

std::shared_ptr<engine::NrbfRecord> CustomerAnimalData::ToRecord() const {
  using engine::NrbfValue;
  auto record = engine::NrbfRecord::Create(ClassName);
  // These names are the stored format: renaming one here makes FromRecord miss it in existing
  // saves.
  record->Add("animalType", NrbfValue::Enum("AnimalType", animalType))
      .Add("customerState", NrbfValue::Enum("CustomerState", customerState))
      .Add("path", NrbfValue::Enum("PathType", path))
      .Add("numberOfRequestedGoods", NrbfValue::Int32(numberOfRequestedGoods))
      .Add("remainingItems", NrbfValue::Int32(remainingItems))
      .Add("requestedGood", NrbfValue::Enum(GoodDataFormat::kGoodTypesType, requestedGood))
      .Add("specialAnimal", NrbfValue::Bool(specialAnimal))
      .Add("goods", GoodDataFormat::ToList(goods));
  return record;
}

engine::NrbfResult<std::shared_ptr<CustomerAnimalData>> CustomerAnimalData::FromRecord(
    const engine::NrbfRecord& record) {
  using Result = engine::NrbfResult<std::shared_ptr<CustomerAnimalData>>;
  if (record.ClassName() != ClassName) return Result::Failure("not a " + std::string(ClassName));
  engine::NrbfMembers in(record);
  auto data = std::make_shared<CustomerAnimalData>();
  data->animalType = in.Enum<AnimalType>("animalType");
  data->customerState = in.Enum<CustomerState>("customerState");
  data->path = in.Enum<PathType>("path");
  data->numberOfRequestedGoods = in.Int32("numberOfRequestedGoods");
  data->remainingItems = in.Int32("remainingItems");
  data->requestedGood = in.Enum<GoodTypes>("requestedGood");
  data->specialAnimal = in.Bool("specialAnimal");
  data->goods = GoodDataFormat::ListFrom(in, "goods");
  // The reads above are checked once, together; after an error the partly filled customer is
  // dropped.
  if (!in.Ok()) return Result::Failure(in.Error());
  return Result::Success(std::move(data));
}

}  // namespace farm
