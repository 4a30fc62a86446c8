/*
 * Maps small typed values to record graphs, writes them to bytes, reads them back and compares the
 * result with the start. The shapes have a ToRecord overload and a matching function that maps
 * back, and the two must agree on member names and kinds. Child records are shared pointers, since
 * lists and members can hold one record twice; roots are plain values. The samples feed RoundTrip
 * for value equality, while the later tests look at the read graph itself for member order, shared
 * objects and nulls, which the typed values cannot show.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"
#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"

// Graphs shaped like the game's three save roots, mapped from small typed
// records the way the game's storages will map theirs.
using namespace engine;

namespace {

enum class GoodTypes { Bread, Jam, Honey, Salad, Eggs, Milk };
enum class EggTypes { Plain, Brown, Spotted, Golden };
enum class CollectibleType { Weathervane, Scarecrow, SmallWindmill, SunflowerField, WishingWell, FarmSign, PartyFlags, Rooster };
enum class AnimalType { Quazo, Bear, Cat, Cow };
enum class CustomerState { Idle, WalkingIn, Requesting, Reacting, Waiting, WalkingOut };
enum class PathType { Left, Center, Right };

// GoodData and its six line classes: `line` is the class; `kind` and `mix` are
// the line's own enumeration members, `eggs` the egg line's array.
struct Good {
  std::string line;
  std::int32_t level = 0;
  GoodTypes goodType = GoodTypes::Bread;
  // Fields that a line has no member for must stay at their defaults, because only members are
  // written: an egg line with kind 2 would come back with kind 0 and compare unequal.
  std::int32_t kind = 0;
  std::int32_t mix = 0;
  std::vector<EggTypes> eggs = {};
  bool operator==(const Good&) const = default;
};

// One row per line that has a single table-driven enumeration member. EggData has no row, as its
// own member is an array and is handled by name.
struct LineClass {
  const char* name;
  const char* member;  // the line's own member, before the base's
  const char* type;
};
constexpr std::array<LineClass, 5> kLines = {{{"BreadData", "breadType", "BreadTypes"},
                                              {"JamData", "fruitType", "JamFruitTypes"},
                                              {"HoneyData", "honeyTypes", "HoneyTypes"},
                                              {"SaladData", "saladType", "SaladTypes"},
                                              {"MilkData", "milkType", "MilkTypes"}}};

// Returns a pointer into the constant table, or null for EggData and for any class not listed;
// both mapping directions test for null and then skip the member.
const LineClass* FindLine(std::string_view name) {
  for (const auto& line : kLines) {
    if (name == line.name) return &line;
  }
  return nullptr;
}

// Members go out in the order of the Add calls, so the line's own come first and the two base
// members last. For SaladData that gives saladType, mixType, level, goodType, the order a test
// below checks.
std::shared_ptr<NrbfRecord> ToRecord(const Good& good) {
  auto record = NrbfRecord::Create(good.line);
  if (good.line == "EggData") record->Add("eggCollected", NrbfValue::EnumArray("EggTypes", good.eggs));
  if (const LineClass* line = FindLine(good.line)) record->Add(line->member, NrbfValue::Enum(line->type, good.kind));
  if (good.line == "SaladData") record->Add("mixType", NrbfValue::Enum("SaladTypes", good.mix));
  record->Add("level", NrbfValue::Int32(good.level)).Add("goodType", NrbfValue::Enum("GoodTypes", good.goodType));
  return record;
}

// Reads by name, so the order of the reads need not match the stream. The class name decides which
// own members are asked for; asking every good for mixType would set an error on the five lines
// without it.
NrbfResult<Good> GoodFrom(const NrbfRecord& record) {
  NrbfMembers in(record);
  Good good{.line = record.ClassName()};
  if (good.line == "EggData") good.eggs = in.EnumArray<EggTypes>("eggCollected");
  if (const LineClass* line = FindLine(good.line)) good.kind = in.EnumValue(line->member);
  if (good.line == "SaladData") good.mix = in.EnumValue("mixType");
  good.level = in.Int32("level");
  good.goodType = in.Enum<GoodTypes>("goodType");
  if (!in.Ok()) return NrbfResult<Good>::Failure(in.Error());
  return NrbfResult<Good>::Success(std::move(good));
}

// Puts goods of any line in a list whose element class is the base GoodData, while each item keeps
// its own class name, such as JamData.
std::shared_ptr<NrbfList> GoodList(const std::vector<Good>& goods) {
  return NrbfList::From("GoodData", goods, [](const Good& good) { return ToRecord(good); });
}

struct Inventory {
  std::vector<std::vector<Good>> containers;
  bool operator==(const Inventory&) const = default;
};

NrbfRecord ToRecord(const Inventory& inventory) {
  NrbfRecord root("Storage.InventoryData");
  root.Add("listOfAllGoods", NrbfValue::List(NrbfList::From("GoodDataContainer", inventory.containers,
                                                            [](const std::vector<Good>& goods) {
                                                              auto container = NrbfRecord::Create("GoodDataContainer");
                                                              container->Add("goods", NrbfValue::List(GoodList(goods)));
                                                              return container;
                                                            })));
  return root;
}

NrbfResult<Inventory> InventoryFrom(const NrbfRecord& record) {
  NrbfMembers in(record);
  Inventory inventory;
  // The lambda maps one container with a reader of its own and must return a failure when that
  // reader has one; otherwise a broken good would go unnoticed by the outer reader, which learns
  // of it only through the returned result.
  inventory.containers = in.ListOf("listOfAllGoods", [](const NrbfRecord& container) {
    NrbfMembers goods(container);
    auto mapped = goods.ListOf("goods", GoodFrom);
    if (!goods.Ok()) return NrbfResult<std::vector<Good>>::Failure(goods.Error());
    return NrbfResult<std::vector<Good>>::Success(std::move(mapped));
  });
  if (!in.Ok()) return NrbfResult<Inventory>::Failure(in.Error());
  return NrbfResult<Inventory>::Success(std::move(inventory));
}

struct Collectible {
  CollectibleType collectibleType = CollectibleType::Weathervane;
  bool exposedInFarm = false;
  bool collected = false;
  bool operator==(const Collectible&) const = default;
};

NrbfRecord ToRecord(const std::vector<Collectible>& collection) {
  NrbfRecord root("Storage.CollectionData");
  root.Add("listCollectibles", NrbfValue::List(NrbfList::From("CollectibleData", collection, [](const Collectible& c) {
             auto record = NrbfRecord::Create("CollectibleData");
             record->Add("collectibleType", NrbfValue::Enum("CollectibleType", c.collectibleType))
                 .Add("exposedInFarm", NrbfValue::Bool(c.exposedInFarm))
                 .Add("collected", NrbfValue::Bool(c.collected));
             return record;
           })));
  return root;
}

NrbfResult<std::vector<Collectible>> CollectionFrom(const NrbfRecord& record) {
  NrbfMembers in(record);
  auto collection = in.ListOf("listCollectibles", [](const NrbfRecord& item) {
    NrbfMembers c(item);
    // Braces evaluate left to right, so the reads run in field order and the error kept is that of
    // the first bad member. The order must match the fields: exposedInFarm and collected are both
    // bool, and a swap would still compile.
    Collectible collectible{c.Enum<CollectibleType>("collectibleType"), c.Bool("exposedInFarm"), c.Bool("collected")};
    if (!c.Ok()) return NrbfResult<Collectible>::Failure(c.Error());
    return NrbfResult<Collectible>::Success(collectible);
  });
  if (!in.Ok()) return NrbfResult<std::vector<Collectible>>::Failure(in.Error());
  return NrbfResult<std::vector<Collectible>>::Success(std::move(collection));
}

struct Customer {
  AnimalType animalType = AnimalType::Quazo;
  CustomerState customerState = CustomerState::Idle;
  PathType path = PathType::Left;
  std::int32_t numberOfRequestedGoods = 0;
  std::int32_t remainingItems = 0;
  GoodTypes requestedGood = GoodTypes::Bread;
  bool specialAnimal = false;
  std::vector<Good> goods;
  bool operator==(const Customer&) const = default;
};

// Takes goods as a finished value and leaves c.goods unread, so a test can pass a null list or one
// with shared or null items, which a vector of Good cannot express.
std::shared_ptr<NrbfRecord> CustomerRecord(const Customer& c, NrbfValue goods) {
  auto record = NrbfRecord::Create("CustomerAnimalData");
  record->Add("animalType", NrbfValue::Enum("AnimalType", c.animalType))
      .Add("customerState", NrbfValue::Enum("CustomerState", c.customerState))
      .Add("path", NrbfValue::Enum("PathType", c.path))
      .Add("numberOfRequestedGoods", NrbfValue::Int32(c.numberOfRequestedGoods))
      .Add("remainingItems", NrbfValue::Int32(c.remainingItems))
      .Add("requestedGood", NrbfValue::Enum("GoodTypes", c.requestedGood))
      .Add("specialAnimal", NrbfValue::Bool(c.specialAnimal))
      .Add("goods", std::move(goods));
  return record;
}

std::shared_ptr<NrbfRecord> ToRecord(const Customer& c) { return CustomerRecord(c, NrbfValue::List(GoodList(c.goods))); }

NrbfResult<Customer> CustomerFrom(const NrbfRecord& record) {
  NrbfMembers in(record);
  // Fills the fields by position, so a new Customer field needs its read at the same place here;
  // the two int32 counts could be swapped without a compile error.
  Customer c{in.Enum<AnimalType>("animalType"), in.Enum<CustomerState>("customerState"), in.Enum<PathType>("path"),
             in.Int32("numberOfRequestedGoods"), in.Int32("remainingItems"), in.Enum<GoodTypes>("requestedGood"),
             in.Bool("specialAnimal"), in.ListOf("goods", GoodFrom)};
  if (!in.Ok()) return NrbfResult<Customer>::Failure(in.Error());
  return NrbfResult<Customer>::Success(std::move(c));
}

NrbfRecord ToRecord(const std::vector<Customer>& customers) {
  NrbfRecord root("Storage.CustomersData");
  // The lambda selects the Customer overload, since the bare name ToRecord stands for several
  // functions and cannot be deduced as a template argument.
  root.Add("animalData", NrbfValue::List(NrbfList::From("CustomerAnimalData", customers,
                                                        [](const Customer& c) { return ToRecord(c); })));
  return root;
}

NrbfResult<std::vector<Customer>> CustomersFrom(const NrbfRecord& record) {
  NrbfMembers in(record);
  auto customers = in.ListOf("animalData", CustomerFrom);
  if (!in.Ok()) return NrbfResult<std::vector<Customer>>::Failure(in.Error());
  return NrbfResult<std::vector<Customer>>::Success(std::move(customers));
}

// One good of each line class, all in one list.
std::vector<Good> EveryLine() {
  // The salad has kind 2 and mix 4, so swapped members would show. The eggs run 3, 0, 2, 1 by
  // value, so a sorted or reversed array would show as well.
  return {{.line = "BreadData", .level = 3, .goodType = GoodTypes::Bread, .kind = 2},
          {.line = "JamData", .level = 4, .goodType = GoodTypes::Jam, .kind = 1},
          {.line = "HoneyData", .level = 2, .goodType = GoodTypes::Honey, .kind = 3},
          {.line = "SaladData", .level = 1, .goodType = GoodTypes::Salad, .kind = 2, .mix = 4},
          {.line = "EggData",
           .level = 2,
           .goodType = GoodTypes::Eggs,
           .eggs = {EggTypes::Golden, EggTypes::Plain, EggTypes::Spotted, EggTypes::Brown}},
          {.line = "MilkData", .level = 0, .goodType = GoodTypes::Milk, .kind = 1}};
}

Inventory SampleInventory() {
  Inventory inventory;
  // Containers 1, 3 and 5 stay empty to cover empty lists between and after filled ones.
  inventory.containers.resize(6);
  inventory.containers[0] = EveryLine();
  inventory.containers[2] = {{.line = "HoneyData", .level = 0, .goodType = GoodTypes::Honey, .kind = 1}};
  // An egg line with an empty array. A null array would map to the same empty vector, so null is
  // tested on the record instead, further down.
  inventory.containers[4] = {{.line = "EggData", .level = 1, .goodType = GoodTypes::Eggs, .eggs = {}}};
  return inventory;
}

std::vector<Collectible> SampleCollection() {
  std::vector<Collectible> collection;
  // The two remainders give all four pairs of flags: 0 is exposed only, 1 collected only, 2
  // neither and 3 both.
  for (int kind = 0; kind < 8; ++kind) {
    collection.push_back({static_cast<CollectibleType>(kind), kind % 3 == 0, kind % 2 == 1});
  }
  return collection;
}

std::vector<Customer> SampleCustomers() {
  return {{AnimalType::Cow, CustomerState::Waiting, PathType::Right, 3, 1, GoodTypes::Jam, true, EveryLine()},
          {AnimalType::Cat, CustomerState::WalkingIn, PathType::Center, 2, 2, GoodTypes::Milk, false, {}}};
}

// T is named by the caller and From is deduced. A failing step reports its error through EXPECT
// and returns a default T; ASSERT would not compile in a function that returns a value. The
// samples are not empty, so a default result also fails the caller's comparison.
template <typename T, typename From>
T RoundTrip(const NrbfRecord& root, const char* rootClass, From from) {
  const auto bytes = NrbfWriter().Write(root);
  EXPECT_TRUE(bytes) << bytes.Error();
  if (!bytes) return {};
  const auto read = NrbfReader::Read(bytes.Value(), rootClass);
  EXPECT_TRUE(read) << read.Error();
  if (!read) return {};
  auto mapped = from(*read.Value());
  EXPECT_TRUE(mapped) << mapped.Error();
  if (!mapped) return {};
  return mapped.Value();
}

// A failed write is reported here and yields no bytes. Two failed writes would compare equal, so
// the reported failure is what makes the test fail.
std::vector<std::uint8_t> WriteOrEmpty(const NrbfRecord& root) {
  auto bytes = NrbfWriter().Write(root);
  EXPECT_TRUE(bytes) << bytes.Error();
  return bytes ? bytes.Value() : std::vector<std::uint8_t>();
}

}  // namespace

TEST(NrbfSaveShapes, InventoryWithEveryLineClassRoundTrips) {
  const Inventory inventory = SampleInventory();
  EXPECT_EQ(RoundTrip<Inventory>(ToRecord(inventory), "Storage.InventoryData", InventoryFrom), inventory);
}

TEST(NrbfSaveShapes, CollectionRoundTrips) {
  const auto collection = SampleCollection();
  EXPECT_EQ(RoundTrip<std::vector<Collectible>>(ToRecord(collection), "Storage.CollectionData", CollectionFrom),
            collection);
}

TEST(NrbfSaveShapes, CustomersRoundTrip) {
  const auto customers = SampleCustomers();
  EXPECT_EQ(RoundTrip<std::vector<Customer>>(ToRecord(customers), "Storage.CustomersData", CustomersFrom), customers);
}

TEST(NrbfSaveShapes, DerivedRecordsKeepTheirClassAndOwnMembersFirst) {
  const auto read = NrbfReader::Read(WriteOrEmpty(ToRecord(SampleInventory())));
  ASSERT_TRUE(read) << read.Error();
  NrbfMembers root(*read.Value());
  const auto containers = root.List("listOfAllGoods");
  ASSERT_TRUE(containers && containers->Items().size() == 6);
  NrbfMembers first(*containers->Items()[0]);
  const auto goods = first.List("goods");
  ASSERT_TRUE(goods) << first.Error();
  EXPECT_EQ(goods->ElementClass(), "GoodData");
  std::vector<std::string> classes;
  for (const auto& item : goods->Items()) classes.push_back(item->ClassName());
  EXPECT_EQ(classes, (std::vector<std::string>{"BreadData", "JamData", "HoneyData", "SaladData", "EggData", "MilkData"}));
  // Item 3 is the salad, the line with two members of its own, so it shows both their order and
  // their place before the base members.
  std::vector<std::string> saladMembers;
  for (const auto& member : goods->Items()[3]->Members()) saladMembers.push_back(member.name);
  EXPECT_EQ(saladMembers, (std::vector<std::string>{"saladType", "mixType", "level", "goodType"}));
}

// Two customers hold the same good; the second list has a null item and a
// good with a null array; the third customer has a null list.
TEST(NrbfSaveShapes, SharedRecordsAndNullsSurvive) {
  // One pointer goes into both lists; calling ToRecord twice would give two equal records that are
  // not shared.
  const auto shared = ToRecord(EveryLine()[1]);
  auto eggWithoutArray = NrbfRecord::Create("EggData");
  eggWithoutArray->Add("eggCollected", NrbfValue::NullEnumArray("EggTypes"))
      .Add("level", NrbfValue::Int32(0))
      .Add("goodType", NrbfValue::Enum("GoodTypes", GoodTypes::Eggs));
  auto firstGoods = NrbfList::Create("GoodData");
  firstGoods->Add(ToRecord(EveryLine()[0])).Add(shared);
  auto secondGoods = NrbfList::Create("GoodData");
  secondGoods->Add(shared).Add(nullptr).Add(eggWithoutArray);
  auto animals = NrbfList::Create("CustomerAnimalData");
  animals->Add(CustomerRecord({}, NrbfValue::List(firstGoods)))
      .Add(CustomerRecord({}, NrbfValue::List(secondGoods)))
      .Add(CustomerRecord({}, NrbfValue::NullList("GoodData")));
  NrbfRecord root("Storage.CustomersData");
  root.Add("animalData", NrbfValue::List(animals));

  const auto bytes = WriteOrEmpty(root);
  const auto read = NrbfReader::Read(bytes, "Storage.CustomersData");
  ASSERT_TRUE(read) << read.Error();
  // These references point into the graph that read owns, so read has to stay alive until the end
  // of the test.
  const auto& readAnimals = read.Value()->Find("animalData")->AsList()->Items();
  ASSERT_EQ(readAnimals.size(), 3u);
  const auto& readFirst = readAnimals[0]->Find("goods")->AsList()->Items();
  const auto& readSecond = readAnimals[1]->Find("goods")->AsList()->Items();
  ASSERT_EQ(readFirst.size(), 2u);
  ASSERT_EQ(readSecond.size(), 3u);
  EXPECT_EQ(readSecond[0].get(), readFirst[1].get()) << "one shared object, not two copies";
  EXPECT_NE(readFirst[0].get(), readFirst[1].get());
  EXPECT_EQ(readSecond[1], nullptr);
  // Looked up as a raw value, because reading through NrbfMembers gives an empty vector for a null
  // array and would hide the difference. The null must keep its kind and type name.
  const NrbfValue* eggs = readSecond[2]->Find("eggCollected");
  ASSERT_NE(eggs, nullptr);
  EXPECT_TRUE(eggs->Kind() == NrbfKind::EnumArray && eggs->IsNull());
  EXPECT_EQ(eggs->TypeName(), "EggTypes");
  const NrbfValue* noGoods = readAnimals[2]->Find("goods");
  ASSERT_NE(noGoods, nullptr);
  EXPECT_TRUE(noGoods->Kind() == NrbfKind::List && noGoods->IsNull());
  EXPECT_EQ(noGoods->TypeName(), "GoodData");
  // Nothing was lost or added: the graph read back writes the same bytes.
  EXPECT_EQ(WriteOrEmpty(*read.Value()), bytes);
}

TEST(NrbfSaveShapes, WritingIsDeterministicAndReadingLosesNothing) {
  const std::vector<NrbfRecord> roots = {ToRecord(SampleInventory()), ToRecord(SampleCollection()),
                                         ToRecord(SampleCustomers())};
  for (const auto& root : roots) {
    SCOPED_TRACE(root.ClassName());
    const auto bytes = WriteOrEmpty(root);
    // Two writes of one graph, each by a new writer, must agree byte for byte; otherwise the
    // comparison after reading would prove nothing.
    EXPECT_EQ(WriteOrEmpty(root), bytes);
    const auto read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(WriteOrEmpty(*read.Value()), bytes);
  }
}
