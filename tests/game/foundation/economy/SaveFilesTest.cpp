/*
 * Checks how the inventory, collection and customers records are saved to and loaded from their
 * .binary files. Each storage class loads its record on first request and keeps it in memory until
 * CleanUp, so tests that want the file read again call CleanUp first. A missing file gives
 * defaults with a plain log line, while a damaged one gives defaults with an error line. Most
 * cases prepare bytes with BytesOf, put them in the folder with Write and then look at the loaded
 * record and the log. Saving is tested by making single steps of the write fail through a probe in
 * DataStorage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/serial/nrbf/NrbfWriter.h"
#include "engine/storage/Files.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/CollectionDataStorage.h"
#include "game/foundation/economy/CustomerAnimalDataStorage.h"
#include "game/foundation/economy/DataStorage.h"
#include "game/foundation/economy/GoodDataFormat.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace farm;

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveFiles : public ::testing::Test {
 protected:
  SaveFiles() : host(Config()) {}
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataDir = dir.Path();
    return config;
  }
  std::string PathOf(const char* name) const { return (dir.Path() / name).string(); }
  Bytes Read(const char* name) const { return engine::Files::ReadAllBytes(PathOf(name)).value; }
  // Plain writes of a new file: the cases here are about reading, and the file system flushes a
  // file that is truncated and written again, which thousands of cases feel.
  void Write(const char* name, const Bytes& bytes) const {
    std::filesystem::remove(PathOf(name));
    std::ofstream(PathOf(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Lists the names directly inside the folder, without descending. The iterator promises no
  // order, so comparing the result with a fixed list works only while at most one file is
  // expected.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Has to precede host, whose construction calls Config() and so needs the folder's path already.
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

std::shared_ptr<GoodData> Good(GoodTypes type, int level) {
  auto good = std::make_shared<GoodData>(type);
  good->level = level;
  return good;
}

// Serialises in memory without touching the disk, which gives tests the exact bytes a stored
// record should have, or a valid image to cut or alter.
Bytes BytesOf(const engine::NrbfRecord& record) { return engine::NrbfWriter().Write(record).Value(); }

TEST_F(SaveFiles, FirstRunGivesDefaultsAndWritesNothing) {
  const auto inventory = InventoryStorage::GetInventory();
  const auto collection = CollectionDataStorage::GetCollection();
  const auto customers = CustomerAnimalDataStorage::GetCustomers();

  // One line for each of the three storages. A missing file is the normal state of a first run, so
  // it must not count as an error.
  EXPECT_EQ(log.CountContaining("There is no file: "), 3);
  EXPECT_TRUE(log.Contains("There is no file: " + PathOf("inventory.binary")));
  EXPECT_TRUE(log.Contains("There is no file: " + PathOf("collection.binary")));
  EXPECT_TRUE(log.Contains("There is no file: " + PathOf("customers.binary")));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);

  ASSERT_EQ(inventory->listOfAllGoods.size(), 6u);
  for (const auto& container : inventory->listOfAllGoods) EXPECT_TRUE(container.goods.empty());
  ASSERT_EQ(collection->listCollectibles.size(), 8u);
  // In a default collection the position of an entry equals the number of its type, from 0 to 7,
  // and both flags start cleared.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const auto& entry = collection->listCollectibles[static_cast<std::size_t>(i)];
    EXPECT_EQ(static_cast<int>(entry->collectibleType), i);
    EXPECT_FALSE(entry->exposedInFarm);
    EXPECT_FALSE(entry->collected);
  }
  EXPECT_TRUE(customers->animalData.empty());

  // Loaded once: asking again reads nothing and logs nothing.
  EXPECT_EQ(InventoryStorage::GetInventory(), inventory);
  EXPECT_EQ(log.CountContaining("There is no file: "), 3);
  EXPECT_TRUE(FilesInFolder().empty() ||
              std::none_of(FilesInFolder().begin(), FilesInFolder().end(),
                           [](const std::string& name) { return name.ends_with(".binary"); }));

  EXPECT_TRUE(InventoryStorage::StoreInventory(inventory));
  EXPECT_TRUE(engine::Files::FileExists(PathOf("inventory.binary")));
}

TEST_F(SaveFiles, EveryRootComesBackAsItWasStored) {
  auto inventory = std::make_shared<Storage::InventoryData>();
  inventory->AddGood(Good(GoodTypes::Honey, 2));
  inventory->AddGood(Good(GoodTypes::Honey, 0));
  inventory->AddGood(Good(GoodTypes::Milk, 1));
  auto collection = std::make_shared<Storage::CollectionData>();
  // Two different flags are set on two different entries, so a swap of the flags or a shift of the
  // entries would show after loading.
  collection->listCollectibles[3]->collected = true;
  collection->listCollectibles[7]->exposedInFarm = true;
  auto customers = std::make_shared<Storage::CustomersData>();
  auto cow = std::make_shared<CustomerAnimalData>();
  // Every field set here is checked again after the reload, apart from parts of the two goods, of
  // which one has its type and the other its level compared.
  cow->animalType = AnimalType::Cow;
  cow->customerState = CustomerState::Waiting;
  cow->path = PathType::Right;
  cow->numberOfRequestedGoods = 3;
  cow->remainingItems = 1;
  cow->requestedGood = GoodTypes::Eggs;
  cow->specialAnimal = true;
  cow->goods = {Good(GoodTypes::Eggs, 2), Good(GoodTypes::Bread, 3)};
  customers->SetAnimal(cow);
  // A customer left at its defaults has another animal type than the cow, so it takes a second
  // slot and does not replace the first.
  customers->SetAnimal(std::make_shared<CustomerAnimalData>());

  ASSERT_TRUE(InventoryStorage::StoreInventory(inventory));
  ASSERT_TRUE(CollectionDataStorage::StoreCollection(collection));
  ASSERT_TRUE(CustomerAnimalDataStorage::StoreCustomers(customers));

  // Forgotten records are read from the files again.
  InventoryStorage::CleanUp();
  CollectionDataStorage::CleanUp();
  CustomerAnimalDataStorage::CleanUp();
  const auto loadedInventory = InventoryStorage::GetInventory();
  const auto loadedCollection = CollectionDataStorage::GetCollection();
  const auto loadedCustomers = CustomerAnimalDataStorage::GetCustomers();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);

  ASSERT_EQ(loadedInventory->listOfAllGoods.size(), 6u);
  const auto& honey = loadedInventory->GetGoodsOfType(GoodTypes::Honey);
  ASSERT_EQ(honey.size(), 2u);
  // The levels 2 and 0 were added in that order, so this also checks that goods keep their order
  // inside a container.
  EXPECT_EQ(honey[0]->level, 2);
  EXPECT_EQ(honey[1]->level, 0);
  EXPECT_EQ(honey[0]->goodType, GoodTypes::Honey);
  ASSERT_EQ(loadedInventory->GetGoodsOfType(GoodTypes::Milk).size(), 1u);
  EXPECT_TRUE(loadedInventory->GetGoodsOfType(GoodTypes::Bread).empty());

  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const auto& entry = loadedCollection->listCollectibles[static_cast<std::size_t>(i)];
    EXPECT_EQ(static_cast<int>(entry->collectibleType), i);
    EXPECT_EQ(entry->collected, i == 3);
    EXPECT_EQ(entry->exposedInFarm, i == 7);
  }

  ASSERT_EQ(loadedCustomers->animalData.size(), 2u);
  const auto& c = *loadedCustomers->animalData[0];
  EXPECT_EQ(c.animalType, AnimalType::Cow);
  EXPECT_EQ(c.customerState, CustomerState::Waiting);
  EXPECT_EQ(c.path, PathType::Right);
  EXPECT_EQ(c.numberOfRequestedGoods, 3);
  EXPECT_EQ(c.remainingItems, 1);
  EXPECT_EQ(c.requestedGood, GoodTypes::Eggs);
  EXPECT_TRUE(c.specialAnimal);
  ASSERT_EQ(c.goods.size(), 2u);
  EXPECT_EQ(c.goods[0]->goodType, GoodTypes::Eggs);
  EXPECT_EQ(c.goods[1]->level, 3);
  EXPECT_EQ(loadedCustomers->animalData[1]->animalType, AnimalType::Quazo);
}

TEST_F(SaveFiles, AFileCutShortAnywhereLoadsAsDefaultWithOneErrorLine) {
  // One save file under test: its name, a complete valid image of it, and a check that reloads the
  // record and tells whether it came back as the default.
  struct Root {
    const char* file;
    Bytes bytes;
    std::function<bool()> loadsDefault;
  };
  auto inventory = std::make_shared<Storage::InventoryData>();
  // Each root holds something a default record lacks: a jam, a collected entry, a customer. A
  // half-read file that let its content through would therefore fail the check.
  inventory->AddGood(Good(GoodTypes::Jam, 4));
  auto collection = std::make_shared<Storage::CollectionData>();
  collection->listCollectibles[0]->collected = true;
  auto customers = std::make_shared<Storage::CustomersData>();
  customers->SetAnimal(std::make_shared<CustomerAnimalData>());
  const std::vector<Root> roots = {
      {"inventory.binary", BytesOf(inventory->ToRecord()),
       [] {
         // The record is forgotten before every load; otherwise the one from the previous cut
         // would be returned and the new file not read at all.
         InventoryStorage::CleanUp();
         const auto loaded = InventoryStorage::GetInventory();
         return loaded->listOfAllGoods.size() == 6u && loaded->GetGoodsOfType(GoodTypes::Jam).empty();
       }},
      {"collection.binary", BytesOf(collection->ToRecord()),
       [] {
         CollectionDataStorage::CleanUp();
         const auto loaded = CollectionDataStorage::GetCollection();
         return loaded->listCollectibles.size() == 8u && !loaded->listCollectibles[0]->collected;
       }},
      {"customers.binary", BytesOf(customers->ToRecord()),
       [] {
         CustomerAnimalDataStorage::CleanUp();
         return CustomerAnimalDataStorage::GetCustomers()->animalData.empty();
       }},
  };
  for (const auto& root : roots) {
    // Runs from 0 to one byte less than the whole. Length 0 is an empty file, which counts as
    // damaged, unlike a missing one; the full length is left out because it would load.
    for (std::size_t length = 0; length < root.bytes.size(); ++length) {
      SCOPED_TRACE(std::string(root.file) + " cut at " + std::to_string(length));
      Write(root.file, Bytes(root.bytes.begin(), root.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
      log.Clear();
      EXPECT_TRUE(root.loadsDefault());
      // The two counts together say that the loading line is itself the error and that no second
      // error comes with it.
      EXPECT_EQ(log.CountContaining("File loading error: "), 1);
      EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
  }
}

TEST_F(SaveFiles, ARecordOfAnotherClassLoadsAsDefault) {
  auto collection = std::make_shared<Storage::CollectionData>();
  collection->listCollectibles[2]->collected = true;
  // The bytes are a sound record, only of the wrong class, so the refusal must come from checking
  // the class and not from a parsing failure.
  Write("inventory.binary", BytesOf(collection->ToRecord()));

  const auto inventory = InventoryStorage::GetInventory();
  EXPECT_EQ(inventory->listOfAllGoods.size(), 6u);
  EXPECT_EQ(log.CountContaining("File loading error: "), 1);
  // The damaged file stays until the next save replaces it.
  EXPECT_EQ(Read("inventory.binary"), BytesOf(collection->ToRecord()));
}

TEST_F(SaveFiles, AGoodOfAnUnknownClassSpoilsTheFile) {
  engine::NrbfRecord root("Storage.CustomersData");
  auto customer = std::make_shared<CustomerAnimalData>();
  auto record = customer->ToRecord();
  // The list is declared to hold GoodData but its one element is a TruffleData, which the loader
  // does not know.
  auto goods = engine::NrbfList::Create("GoodData");
  goods->Add(engine::NrbfRecord::Create("TruffleData"));
  engine::NrbfRecord spoilt("CustomerAnimalData");
  // Copies a valid customer member by member, in the same order, and swaps only the value of
  // goods. The unknown class is then the one thing wrong with the file.
  for (const auto& member : record->Members()) {
    spoilt.Add(member.name, member.name == "goods" ? engine::NrbfValue::List(goods) : member.value);
  }
  auto list = engine::NrbfList::Create("CustomerAnimalData");
  list->Add(std::make_shared<engine::NrbfRecord>(spoilt));
  root.Add("animalData", engine::NrbfValue::List(list));
  Write("customers.binary", BytesOf(root));

  // The unknown good sits deep inside one customer, yet the whole record falls back to the
  // default: no customer is kept without its goods.
  EXPECT_TRUE(CustomerAnimalDataStorage::GetCustomers()->animalData.empty());
  EXPECT_TRUE(log.Contains("File loading error: "));
  EXPECT_TRUE(log.Contains("TruffleData"));
}

TEST_F(SaveFiles, AShortFileIsCompletedAndKeepsItsEntries) {
  // An inventory of three containers and a collection of five entries, as an older or damaged
  // save may hold them.
  Storage::InventoryData shortInventory;
  shortInventory.listOfAllGoods.resize(3);
  shortInventory.listOfAllGoods[2].goods.push_back(Good(GoodTypes::Honey, 1));
  Write("inventory.binary", BytesOf(shortInventory.ToRecord()));
  Storage::CollectionData shortCollection;
  // A new collection already has its eight entries, so resizing to five drops the last three and
  // leaves entry 4 valid to write to.
  shortCollection.listCollectibles.resize(5);
  shortCollection.listCollectibles[4]->collected = true;
  Write("collection.binary", BytesOf(shortCollection.ToRecord()));

  const auto inventory = InventoryStorage::GetInventory();
  ASSERT_EQ(inventory->listOfAllGoods.size(), 6u);
  EXPECT_EQ(inventory->GetGoodsOfType(GoodTypes::Honey).size(), 1u);
  // Completing the list must leave an inventory that still takes goods, not just one of the right
  // length.
  inventory->AddGood(Good(GoodTypes::Milk, 0));
  EXPECT_EQ(inventory->GetGoodsOfType(GoodTypes::Milk).size(), 1u);

  const auto collection = CollectionDataStorage::GetCollection();
  ASSERT_EQ(collection->listCollectibles.size(), 8u);
  EXPECT_TRUE(collection->listCollectibles[4]->collected);
  // Entries 5 to 7 were absent from the file. They must be appended with the type that matches
  // their position and start as not collected.
  for (int i = 5; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(static_cast<int>(collection->listCollectibles[static_cast<std::size_t>(i)]->collectibleType), i);
    EXPECT_FALSE(collection->listCollectibles[static_cast<std::size_t>(i)]->collected);
  }
  // A short list is repaired quietly; it is not treated as a damaged file.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(SaveFiles, AFaultAtAnyStepOfASaveLeavesTheOldOrTheNewFileWhole) {
  auto oldInventory = std::make_shared<Storage::InventoryData>();
  oldInventory->AddGood(Good(GoodTypes::Bread, 1));
  auto newInventory = std::make_shared<Storage::InventoryData>();
  newInventory->AddGood(Good(GoodTypes::Salad, 3));
  newInventory->AddGood(Good(GoodTypes::Salad, 2));
  const Bytes oldBytes = BytesOf(oldInventory->ToRecord());
  const Bytes newBytes = BytesOf(newInventory->ToRecord());

  const std::vector<SaveWriteStep> steps = {SaveWriteStep::Serialise, SaveWriteStep::CreateTemporary,
                                            SaveWriteStep::Write,     SaveWriteStep::Flush,
                                            SaveWriteStep::Close,     SaveWriteStep::Rename};
  // Two kinds of fault at six steps make twelve rounds, each starting from a freshly stored old
  // inventory.
  for (SaveFault fault : {SaveFault::Fail, SaveFault::Crash}) {
    for (SaveWriteStep step : steps) {
      SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at step " +
                   std::to_string(static_cast<int>(step)));
      // Takes away the probe of the round before, so that the old inventory is stored without a
      // fault.
      DataStorage::SetFaultProbe({});
      ASSERT_TRUE(InventoryStorage::StoreInventoryToFile(*oldInventory));
      log.Clear();
      // The probe holds step and fault by reference, which is sound because it is removed again
      // before the round ends. It lets the other steps pass by answering None.
      DataStorage::SetFaultProbe([&](SaveWriteStep at) { return at == step ? fault : SaveFault::None; });

      EXPECT_FALSE(InventoryStorage::StoreInventoryToFile(*newInventory));
      EXPECT_EQ(log.CountContaining("File saving error: " + PathOf("inventory.binary")), 1);
      // Every fault here strikes before the rename, so the old save is what remains.
      EXPECT_EQ(Read("inventory.binary"), oldBytes);

      DataStorage::SetFaultProbe({});
      // Without this the record could come from memory, and the check would say nothing about
      // whether the old file still loads.
      InventoryStorage::CleanUp();
      EXPECT_EQ(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 1u);
    }
  }

  // A save after crashed ones replaces the file and leaves no part-written file behind.
  ASSERT_TRUE(InventoryStorage::StoreInventoryToFile(*newInventory));
  EXPECT_EQ(Read("inventory.binary"), newBytes);
  // The folder must hold this one name only, so a temporary file left by an earlier round would
  // make the comparison fail.
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"inventory.binary"});
}

TEST_F(SaveFiles, AnUnwritableFolderIsLoggedAndTheGameGoesOn) {
  const auto inventory = InventoryStorage::GetInventory();
  inventory->AddGood(Good(GoodTypes::Bread, 0));
  // Removing the whole folder leaves the save with nowhere to create its file, which makes it fail
  // without any probe.
  std::filesystem::remove_all(dir.Path());

  EXPECT_FALSE(InventoryStorage::StoreInventory(inventory));
  EXPECT_EQ(log.CountContaining("File saving error: "), 1);
  // The record in memory is still the game's.
  EXPECT_EQ(InventoryStorage::GetInventory(), inventory);
  // Puts the folder back, so that host and dir find their path again when the fixture is torn down
  // after the test body.
  std::filesystem::create_directories(dir.Path());
}

TEST_F(SaveFiles, AFileFarLargerThanASaveIsRefusedUnread) {
  {
    std::ofstream big(PathOf("collection.binary"), std::ios::binary);
    // Writing one byte at offset kMaxFileBytes makes a file of kMaxFileBytes + 1 bytes, just past
    // the limit, without writing the rest. The enclosing block closes the stream, so the size is
    // settled before the load.
    big.seekp(static_cast<std::streamoff>(DataStorage::kMaxFileBytes));
    big.put('\0');
  }
  EXPECT_EQ(CollectionDataStorage::GetCollection()->listCollectibles.size(), 8u);
  EXPECT_EQ(log.CountContaining("File loading error: "), 1);
}

TEST(CustomersData, SetAnimalReplacesTheSameAnimalInPlace) {
  Storage::CustomersData customers;
  auto make = [](AnimalType type, int requested) {
    auto data = std::make_shared<CustomerAnimalData>();
    data->animalType = type;
    data->numberOfRequestedGoods = requested;
    return data;
  };
  customers.SetAnimal(make(AnimalType::Cat, 1));
  customers.SetAnimal(make(AnimalType::Dog, 1));
  customers.SetAnimal(make(AnimalType::Pig, 1));
  // Whatever its name, this is a Dog with three requested goods. It must take slot 1, where the
  // first Dog was, and leave the Cat and the Pig in slots 0 and 2.
  const auto newCat = make(AnimalType::Dog, 3);
  customers.SetAnimal(newCat);

  ASSERT_EQ(customers.animalData.size(), 3u);
  EXPECT_EQ(customers.animalData[0]->animalType, AnimalType::Cat);
  // Compares pointers: the list takes the new object itself and does not copy its values into the
  // old one.
  EXPECT_EQ(customers.animalData[1], newCat);
  EXPECT_EQ(customers.animalData[2]->animalType, AnimalType::Pig);
  EXPECT_EQ(customers.GetAnimalOfType(AnimalType::Dog), newCat);
  // A type that is not in the list gives a null pointer, so callers have to check the result.
  EXPECT_EQ(customers.GetAnimalOfType(AnimalType::Hippo), nullptr);

  customers.RemoveAnimal(newCat);
  EXPECT_EQ(customers.animalData.size(), 2u);
  EXPECT_EQ(customers.GetAnimalOfType(AnimalType::Dog), nullptr);
}

}  // namespace
