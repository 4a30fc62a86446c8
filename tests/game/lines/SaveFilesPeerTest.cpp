/*
 * Checks the inventory, collection and customer saves in two ways: by a round trip through the
 * three storage classes, and by exchanging files with a Mono program. Both ways end in comparing
 * the text that Dump makes of the records, so a listed field that changes on the way shows up as a
 * difference between two strings. The Sample functions build fresh records on each call,
 * StoreSample writes them, and LoadedDump clears the storages before reading back. One test writes
 * an inventory stream by hand instead, to load egg arrays of other lengths than four.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/DataDirWorld.h"
#include "support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfWriter.h"
#include "engine/storage/Files.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "game/foundation/FoundationTypes.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/economy/CollectionDataStorage.h"
#include "game/foundation/economy/CustomerAnimalDataStorage.h"
#include "game/foundation/economy/DataStorage.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "game/lines/LineTypes.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/dairy/MilkData.h"
#include "game/lines/eggs/EggData.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/salad/SaladData.h"
#include "support/LogCapture.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

// The three save files with the real line records, and the class library's own serialiser as
// the format's peer: it reads what this build writes, and this build reads what it writes.
using namespace farm;

namespace {

// The sample records; tests/game/lines/mono/SavePeer.cs builds the same ones.
std::vector<std::shared_ptr<GoodData>> EveryLine() {
  auto bread = std::make_shared<BreadData>();
  bread->level = 3;
  bread->breadType = BreadTypes::Croissant;
  auto jam = std::make_shared<JamData>();
  jam->level = 4;
  jam->fruitType = JamFruitTypes::Strawberry;
  auto honey = std::make_shared<HoneyData>();
  honey->level = 2;
  auto salad = std::make_shared<SaladData>();
  salad->level = 1;
  salad->saladType = SaladTypes::Tomato;
  salad->mixType = SaladTypes::Onion;
  auto eggs = std::make_shared<EggData>();
  eggs->level = 2;
  // The None in the second place checks that a gap in the middle keeps its position and is not
  // closed up by saving or loading.
  eggs->eggCollected = {EggTypes::WhiteEgg, EggTypes::None, EggTypes::SpottedEgg, EggTypes::BrownEgg};
  auto milk = std::make_shared<MilkData>();
  // No level is set here, so this record carries whatever level a fresh MilkData has.
  milk->milkType = MilkTypes::Chocolate;
  // The order matters: the round-trip test expects six goods and takes index 3 to be the salad.
  return {bread, jam, honey, salad, eggs, milk};
}

// Seven goods in all: one of each line, then a second BreadData with another level and type, so
// that two records of one class have to come back as separate goods.
std::shared_ptr<Storage::InventoryData> SampleInventory() {
  auto inventory = std::make_shared<Storage::InventoryData>();
  for (const auto& good : EveryLine()) inventory->AddGood(good);
  auto toast = std::make_shared<BreadData>();
  toast->level = 1;
  toast->breadType = BreadTypes::Toast;
  inventory->AddGood(toast);
  return inventory;
}

// Relies on a fresh CollectionData already holding at least eight entries; they are changed in
// place and none are added.
std::shared_ptr<Storage::CollectionData> SampleCollection() {
  auto collection = std::make_shared<Storage::CollectionData>();
  for (int i = 0; i < 8; ++i) {
    auto& entry = *collection->listCollectibles[static_cast<std::size_t>(i)];
    // The remainder of i by 3 gives three combinations: 0, 3 and 6 are collected and exposed, 1, 4
    // and 7 are neither, 2 and 5 are collected only.
    entry.collected = i % 3 != 1;
    entry.exposedInFarm = i % 3 == 0;
  }
  return collection;
}

// The cow has its listed fields set and carries goods, while the pig gets no goods and leaves
// specialAnimal alone, so a filled and an untouched goods list are both saved. The round-trip test
// looks for the cow at index 0 of animalData.
std::shared_ptr<Storage::CustomersData> SampleCustomers() {
  auto customers = std::make_shared<Storage::CustomersData>();
  auto cow = std::make_shared<CustomerAnimalData>();
  cow->animalType = AnimalType::Cow;
  cow->customerState = CustomerState::Waiting;
  cow->path = PathType::Center;
  // Requested and remaining differ, 3 and 2, so that a mix-up of the two fields would be seen in
  // the dump.
  cow->numberOfRequestedGoods = 3;
  cow->remainingItems = 2;
  cow->requestedGood = GoodTypes::Honey;
  cow->specialAnimal = true;
  cow->goods = EveryLine();
  auto pig = std::make_shared<CustomerAnimalData>();
  pig->animalType = AnimalType::LittlePig;
  pig->customerState = CustomerState::WalkingIn;
  pig->path = PathType::Right;
  pig->numberOfRequestedGoods = 1;
  pig->remainingItems = 1;
  pig->requestedGood = GoodTypes::Eggs;
  customers->SetAnimal(cow);
  customers->SetAnimal(pig);
  return customers;
}

// Turns enums and bools into plain numbers, so that the dump does not depend on how enumerators
// are spelled in either language.
int I(auto value) { return static_cast<int>(value); }

// The same text as SavePeer.cs prints.
void Dump(std::ostream& o, const GoodData& g) {
  // The name stays GoodData when none of the casts below fits, so a record that lost its class in
  // loading gives another line than the sample does.
  std::string name = "GoodData";
  std::ostringstream own;
  // The comma operator keeps the name and the extra field under the one if; with a semicolon
  // between them the field would be read through a null pointer for other classes.
  if (auto* b = dynamic_cast<const BreadData*>(&g)) name = "BreadData", own << " breadType=" << I(b->breadType);
  if (auto* j = dynamic_cast<const JamData*>(&g)) name = "JamData", own << " fruitType=" << I(j->fruitType);
  if (auto* h = dynamic_cast<const HoneyData*>(&g)) name = "HoneyData", own << " honeyTypes=" << I(h->honeyTypes);
  if (auto* s = dynamic_cast<const SaladData*>(&g)) {
    name = "SaladData";
    own << " saladType=" << I(s->saladType) << " mixType=" << I(s->mixType);
  }
  if (auto* e = dynamic_cast<const EggData*>(&g)) {
    name = "EggData";
    own << " eggCollected=";
    // Each place is followed by a comma, the last one too, so the text also shows how many places
    // there are.
    for (EggTypes egg : e->eggCollected) own << I(egg) << ',';
  }
  if (auto* m = dynamic_cast<const MilkData*>(&g)) name = "MilkData", own << " milkType=" << I(m->milkType);
  o << "  " << name << " level=" << g.level << " goodType=" << I(g.goodType) << own.str() << '\n';
}

std::string Dump(const Storage::InventoryData& inventory, const Storage::CollectionData& collection,
                 const Storage::CustomersData& customers) {
  std::ostringstream o;
  o << "InventoryData\n";
  // A container prints its heading even when it is empty, so a missing container or a good in the
  // wrong one changes the text.
  for (std::size_t i = 0; i < inventory.listOfAllGoods.size(); ++i) {
    o << " container " << i << '\n';
    for (const auto& good : inventory.listOfAllGoods[i].goods) Dump(o, *good);
  }
  o << "CollectionData\n";
  // Entries here and in animalData are dereferenced unchecked, so the lists must not hold null
  // pointers.
  for (const auto& c : collection.listCollectibles) {
    o << " CollectibleData collectibleType=" << I(c->collectibleType) << " exposedInFarm=" << I(c->exposedInFarm)
      << " collected=" << I(c->collected) << '\n';
  }
  o << "CustomersData\n";
  for (const auto& a : customers.animalData) {
    o << " CustomerAnimalData animalType=" << I(a->animalType) << " customerState=" << I(a->customerState)
      << " path=" << I(a->path) << " numberOfRequestedGoods=" << a->numberOfRequestedGoods
      << " remainingItems=" << a->remainingItems << " requestedGood=" << I(a->requestedGood)
      << " specialAnimal=" << I(a->specialAnimal) << '\n';
    for (const auto& good : a->goods) Dump(o, *good);
  }
  return o.str();
}

// Registers the game types once the base fixture is built, before a test stores or loads a record.
class LineSaveFiles : public test::DataDirWorld {
 protected:
  LineSaveFiles() {
    RegisterFoundationTypes();
    RegisterFarmTypes();
    RegisterLineTypes();
  }
  // Returns void because the ASSERT macros leave a function by a plain return. A failed one ends
  // this helper but not the test that called it.
  void StoreSample() {
    ASSERT_TRUE(InventoryStorage::StoreInventory(SampleInventory()));
    ASSERT_TRUE(CollectionDataStorage::StoreCollection(SampleCollection()));
    ASSERT_TRUE(CustomerAnimalDataStorage::StoreCustomers(SampleCustomers()));
  }
  std::string LoadedDump() {
    // The storages are reached through static calls, so they are cleared first; otherwise the dump
    // could show records still in memory rather than those in the files.
    InventoryStorage::CleanUp();
    CollectionDataStorage::CleanUp();
    CustomerAnimalDataStorage::CleanUp();
    return Dump(*InventoryStorage::GetInventory(), *CollectionDataStorage::GetCollection(),
                *CustomerAnimalDataStorage::GetCustomers());
  }
  // Builds the records anew, so nothing that storing may have done to the saved objects can slip
  // into the expected text.
  static std::string SampleDump() { return Dump(*SampleInventory(), *SampleCollection(), *SampleCustomers()); }

};

TEST_F(LineSaveFiles, AllThreeRootsWithEveryLineClassComeBackWhole) {
  StoreSample();
  EXPECT_EQ(LoadedDump(), SampleDump());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // The line classes themselves come back, not bare goods.
  const auto& goods = CustomerAnimalDataStorage::GetCustomers()->animalData[0]->goods;
  // Fatal on failure, because goods[3] is read next and would lie outside a shorter list.
  ASSERT_EQ(goods.size(), 6u);
  EXPECT_NE(dynamic_cast<SaladData*>(goods[3].get()), nullptr);
  EXPECT_EQ(goods[3]->GetMaxLevel(), 3);
}

// Short arrays are filled up with None and long ones are cut: the stored 3, 1 load as WhiteEgg,
// BrownEgg, None, None, and of six stored values the first four remain.
TEST_F(LineSaveFiles, AnEggArrayOfAnyLengthLoadsAsFourPlaces) {
  struct Case {
    std::vector<std::int32_t> stored;
    std::array<EggTypes, 4> loaded;
  };
  const std::vector<Case> cases = {
      {{}, {EggTypes::None, EggTypes::None, EggTypes::None, EggTypes::None}},
      {{3, 1}, {EggTypes::WhiteEgg, EggTypes::BrownEgg, EggTypes::None, EggTypes::None}},
      {{1, 2, 3, 1, 2, 3}, {EggTypes::BrownEgg, EggTypes::SpottedEgg, EggTypes::WhiteEgg, EggTypes::BrownEgg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.size());
    // The record is put together by hand because EggData holds exactly four places and could not
    // itself produce an array of another length.
    auto egg = engine::NrbfRecord::Create("EggData");
    egg->Add("eggCollected", engine::NrbfValue::EnumArray("EggTypes", c.stored))
        .Add("level", engine::NrbfValue::Int32(1))
        .Add("goodType", engine::NrbfValue::Enum("GoodTypes", GoodTypes::Eggs));
    auto goods = engine::NrbfList::Create("GoodData");
    goods->Add(egg);
    auto container = engine::NrbfRecord::Create("GoodDataContainer");
    container->Add("goods", engine::NrbfValue::List(goods));
    engine::NrbfRecord root("Storage.InventoryData");
    // Five containers, the first four with a null list, which reads as no goods.
    auto list = engine::NrbfList::Create("GoodDataContainer");
    for (int i = 0; i < 4; ++i) {
      auto empty = engine::NrbfRecord::Create("GoodDataContainer");
      empty->Add("goods", engine::NrbfValue::NullList("GoodData"));
      list->Add(empty);
    }
    // The eggs thus sit in the fifth container, index 4, and GetGoodsOfType must find them there.
    list->Add(container);
    root.Add("listOfAllGoods", engine::NrbfValue::List(list));
    ASSERT_TRUE(
        engine::Files::WriteAllBytes(dir.Path() / "inventory.binary", engine::NrbfWriter().Write(root).Value()));

    InventoryStorage::CleanUp();
    const auto& eggs = InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Eggs);
    ASSERT_EQ(eggs.size(), 1u);
    const auto* loaded = dynamic_cast<const EggData*>(eggs[0].get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->eggCollected, c.loaded);
    // Five containers were stored and six are expected, so loading has to supply the one that the
    // file lacks.
    EXPECT_EQ(InventoryStorage::GetInventory()->listOfAllGoods.size(), 6u);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The shell's exit status is zero only if it finds the tool. The name goes into the command
// unquoted, so pass plain program names.
bool HasTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// SetUp compiles the peer anew for each test into a temporary folder of its own, apart from the
// save files. Without Mono the tests count as skipped, not failed.
class MonoPeer : public LineSaveFiles {
 protected:
  void SetUp() override {
    if (!HasTool("mcs") || !HasTool("mono")) GTEST_SKIP() << "Mono (mono-runtime, mono-mcs) is not installed";
    // The assembly's name is the library name the streams carry.
    const std::string source = std::string(FARM_SOURCE_DIR) + "/tests/game/lines/mono/SavePeer.cs";
    std::string output;
    ASSERT_EQ(test::RunCommand("mcs -nologo -out:'" + Peer() + "' '" + source + "' 2>&1", output), 0) << output;
  }
  std::string Peer() const { return (tools.Path() / "Assembly-CSharp.exe").string(); }
  // Error output is merged into `output`, which explains a failed run but also means that any
  // warning from the peer breaks the exact comparison in the read test.
  bool RunPeer(const std::string& mode, const std::filesystem::path& folder, std::string& output) const {
    return test::RunCommand("mono '" + Peer() + "' " + mode + " '" + folder.string() + "' 2>&1", output) == 0;
  }
  test::TempDir tools;
};

TEST_F(MonoPeer, ReadsTheFilesThisBuildWrites) {
  StoreSample();
  std::string output;
  ASSERT_TRUE(RunPeer("read", dir.Path(), output)) << output;
  EXPECT_EQ(output, SampleDump());
}

TEST_F(MonoPeer, WritesFilesThisBuildReads) {
  // The peer writes to a separate folder and the files are then moved under the names the storages
  // load, so a file it did not produce fails by name.
  test::TempDir written;
  std::string output;
  ASSERT_TRUE(RunPeer("write", written.Path(), output)) << output;
  for (const char* name : {"inventory.binary", "collection.binary", "customers.binary"}) {
    ASSERT_TRUE(engine::Files::MoveFile(written.Path() / name, dir.Path() / name)) << name;
  }
  EXPECT_EQ(LoadedDump(), SampleDump());
  // The last log line is added to the failure message; the check for an empty log is needed
  // because back() on an empty container is undefined.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << (log.Lines().empty() ? "" : log.Lines().back().text);
}

}  // namespace
