/*
 * Files goods into containers by using the numeric value of their kind as a list index, and turns
 * that list into a record and back. Adding, removing and listing all go through ContainerOf, which
 * answers null for a kind outside the list, so each caller decides what a bad kind means. The
 * constructor, Reset and FromRecord all call InitializeGoodContainers, which keeps the list at
 * least as long as the number of kinds.
 */
#include "game/foundation/economy/InventoryData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "game/foundation/economy/GoodDataFormat.h"
#include "game/foundation/economy/GoodTypes.h"

namespace farm::Storage {

InventoryData::InventoryData() { InitializeGoodContainers(); }

void InventoryData::InitializeGoodContainers() {
  while (listOfAllGoods.size() < static_cast<std::size_t>(GoodTypesCount)) listOfAllGoods.emplace_back();
}

GoodDataContainer* InventoryData::ContainerOf(GoodTypes type) {
  const auto index = static_cast<std::size_t>(type);
  // With six containers the valid values are 0 to 5: 6 fails the size test and -1 fails the sign
  // test.
  if (static_cast<int>(type) < 0 || index >= listOfAllGoods.size()) return nullptr;
  // Points into the vector's own storage, so it must not be kept across anything that grows or
  // clears listOfAllGoods.
  return &listOfAllGoods[index];
}

void InventoryData::AddGood(std::shared_ptr<GoodData> good) {
  if (!good) return;
  GoodDataContainer* container = ContainerOf(good->goodType);
  if (!container) {
    engine::Log::Warning("A good of kind " + std::to_string(static_cast<int>(good->goodType)) +
                         " has no container in the inventory");
    return;
  }
  container->AddGood(std::move(good));
}

void InventoryData::RemoveGood(const std::shared_ptr<GoodData>& good) {
  GoodDataContainer* container = good ? ContainerOf(good->goodType) : nullptr;
  if (!container) {
    engine::Log::Info("FAIL");
    return;
  }
  container->RemoveGood(good);
}

std::vector<std::shared_ptr<GoodData>>& InventoryData::GetGoodsOfType(GoodTypes type) {
  GoodDataContainer* container = ContainerOf(type);
  if (container) return container->GetGoods();
  // Callers get a changeable reference and may have added to it after an earlier call, so it is
  // emptied each time.
  noGoods_.clear();
  return noGoods_;
}

void InventoryData::Reset() {
  listOfAllGoods.clear();
  listOfAllGoods = {};
  InitializeGoodContainers();
}

engine::NrbfRecord InventoryData::ToRecord() const {
  engine::NrbfRecord root(ClassName);
  auto containers = engine::NrbfList::Create(ContainerClass);
  // Containers are written in list order without their kind; position alone ties them to it on
  // loading, so renumbering GoodTypes would move saved goods to other kinds.
  for (const auto& container : listOfAllGoods) {
    auto record = engine::NrbfRecord::Create(ContainerClass);
    record->Add("goods", GoodDataFormat::ToList(container.goods));
    containers->Add(std::move(record));
  }
  root.Add("listOfAllGoods", engine::NrbfValue::List(std::move(containers)));
  return root;
}

engine::NrbfResult<std::shared_ptr<InventoryData>> InventoryData::FromRecord(const engine::NrbfRecord& record) {
  using Result = engine::NrbfResult<std::shared_ptr<InventoryData>>;
  engine::NrbfMembers in(record);
  auto inventory = std::make_shared<InventoryData>();
  inventory->listOfAllGoods = in.ListOf("listOfAllGoods", [](const engine::NrbfRecord& item) {
    using ContainerResult = engine::NrbfResult<GoodDataContainer>;
    if (item.ClassName() != ContainerClass) return ContainerResult::Failure("not a " + std::string(ContainerClass));
    engine::NrbfMembers goods(item);
    GoodDataContainer container;
    container.goods = GoodDataFormat::ListFrom(goods, "goods");
    if (!goods.Ok()) return ContainerResult::Failure(goods.Error());
    return ContainerResult::Success(std::move(container));
  });
  if (!in.Ok()) return Result::Failure(in.Error());
  // A list of four gains empty containers at indexes 4 and 5; a longer list is not cut.
  inventory->InitializeGoodContainers();
  return Result::Success(std::move(inventory));
}

}  // namespace farm::Storage
