#include "game/foundation/economy/CustomerAnimalData.h"

#include "engine/serial/nrbf/NrbfMembers.h"
#include "game/foundation/economy/GoodDataFormat.h"

namespace farm {

std::shared_ptr<engine::NrbfRecord> CustomerAnimalData::ToRecord() const {
  using engine::NrbfValue;
  auto record = engine::NrbfRecord::Create(ClassName);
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
  if (!in.Ok()) return Result::Failure(in.Error());
  return Result::Success(std::move(data));
}

}  // namespace farm
