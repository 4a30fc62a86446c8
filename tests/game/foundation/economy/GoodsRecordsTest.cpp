/*
 * Follows a good from its record to its view: the stored enumeration values, the list that holds
 * records, the registry that ties a record class to a template, and the manager that builds views
 * from both. The fixture brings its own line of goods, a cheese record with a small JSON template,
 * and a view that writes down the levels it is told to show. Asking for a view looks up the
 * record's class, copies the template named for it and hands the record to the copy. Where a step
 * fails, the tests expect null and no object left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/CollectibleType.h"
#include "game/foundation/economy/CurrencyType.h"
#include "game/foundation/economy/GoodDataContainer.h"
#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "game/foundation/economy/MusicType.h"
#include "game/foundation/shell/ResourceManager.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "support/LogCapture.h"

using namespace farm;

namespace {

// A record of a line that exists only here; the real lines sit above this library.
class CheeseData : public GoodData {
 public:
  // The line takes the Milk kind, so requests for GoodTypes::Milk lead to this record.
  CheeseData() : GoodData(GoodTypes::Milk) {}
  int GetMaxLevel() const override { return 5; }
};
// Left out of the registry on purpose of the tests below: it has to be served through its base
// class.
class SmokedCheeseData : public CheeseData {};

// Remembers what it was asked to show.
class RecordingGoodView : public GoodVisualizer {
  ENGINE_TYPE(RecordingGoodView, GoodVisualizer)

 public:
  // The base does the real level change first; the list then keeps the levels in the order they
  // were asked for, repeats included.
  void ChangeLevel(int newLevel) override {
    GoodVisualizer::ChangeLevel(newLevel);
    shownLevels.push_back(newLevel);
  }
  // Only counts; the base version is not called.
  void RefreshGraphics() override { ++refreshes; }
  std::vector<int> shownLevels;
  int refreshes = 0;
};

class GoodsRecords : public ::testing::Test {
 protected:
  GoodsRecords() : host(Config()) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    // The template names its component by the text "RecordingGoodView", so the type must be
    // registered before a view is built from it.
    engine::TypeRegistry::Instance().Register<RecordingGoodView>();
    // Ties the record class to the template name "CheeseVisualizer", which is the name of the JSON
    // file written in Config().
    GoodRecordRegistry::Register<CheeseData>("CheeseData", "CheeseVisualizer");
  }
  engine::WorldConfig Config() {
    dir.Write("Goods/CheeseVisualizer.json",
              R"({"template": {"name": "CheeseVisualizer", "components": [{"type": "RecordingGoodView"}]}})");
    // A template without components: it loads and can be copied, but the copy carries no view.
    dir.Write("Goods/BareCheese.json", R"({"template": {"name": "BareCheese"}})");
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    return config;
  }
  // Config() writes the templates through dir before host is constructed, so dir must be declared
  // first.
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

// The expected numbers are spelled out, so inserting or reordering an enumerator fails here. Goods
// and minigames count differently: Salad is good 3 but minigame 5, and Eggs is 4 in both.
TEST(GameEnumerations, KeepTheirStoredValues) {
  struct Case {
    const char* name;
    int value;
    int expected;
  };
  const Case cases[] = {
      {"GoodTypes::Bread", static_cast<int>(GoodTypes::Bread), 0},
      {"GoodTypes::Jam", static_cast<int>(GoodTypes::Jam), 1},
      {"GoodTypes::Honey", static_cast<int>(GoodTypes::Honey), 2},
      {"GoodTypes::Salad", static_cast<int>(GoodTypes::Salad), 3},
      {"GoodTypes::Eggs", static_cast<int>(GoodTypes::Eggs), 4},
      {"GoodTypes::Milk", static_cast<int>(GoodTypes::Milk), 5},
      {"MinigameTypes::FarmScreen", static_cast<int>(MinigameTypes::FarmScreen), 0},
      {"MinigameTypes::Bread", static_cast<int>(MinigameTypes::Bread), 1},
      {"MinigameTypes::Jam", static_cast<int>(MinigameTypes::Jam), 2},
      {"MinigameTypes::Honey", static_cast<int>(MinigameTypes::Honey), 3},
      {"MinigameTypes::Eggs", static_cast<int>(MinigameTypes::Eggs), 4},
      {"MinigameTypes::Salad", static_cast<int>(MinigameTypes::Salad), 5},
      {"MinigameTypes::Milk", static_cast<int>(MinigameTypes::Milk), 6},
      {"CollectibleType::Weathervane", static_cast<int>(CollectibleType::Weathervane), 0},
      {"CollectibleType::Scarecrow", static_cast<int>(CollectibleType::Scarecrow), 1},
      {"CollectibleType::SmallWindmill", static_cast<int>(CollectibleType::SmallWindmill), 2},
      {"CollectibleType::SunflowerField", static_cast<int>(CollectibleType::SunflowerField), 3},
      {"CollectibleType::WishingWell", static_cast<int>(CollectibleType::WishingWell), 4},
      {"CollectibleType::FarmSign", static_cast<int>(CollectibleType::FarmSign), 5},
      {"CollectibleType::PartyFlags", static_cast<int>(CollectibleType::PartyFlags), 6},
      {"CollectibleType::Rooster", static_cast<int>(CollectibleType::Rooster), 7},
      {"MusicType::None", static_cast<int>(MusicType::None), 0},
      {"MusicType::Minigame", static_cast<int>(MusicType::Minigame), 1},
      {"MusicType::Farm", static_cast<int>(MusicType::Farm), 2},
      {"MusicType::Map", static_cast<int>(MusicType::Map), 3},
      {"CurrencyType::Hammer", static_cast<int>(CurrencyType::Hammer), 0},
      {"CurrencyType::Plank", static_cast<int>(CurrencyType::Plank), 1},
      {"CurrencyType::Screw", static_cast<int>(CurrencyType::Screw), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
  }
  // Checked when compiling: the size of these values in bytes is fixed along with their numbers.
  static_assert(sizeof(GoodTypes) == 4 && sizeof(MinigameTypes) == 4 && sizeof(CollectibleType) == 4);
}

TEST(GameEnumerations, MusicNamesAreTheSoundNames) {
  EXPECT_EQ(MusicTypeName(MusicType::None), "None");
  EXPECT_EQ(MusicTypeName(MusicType::Minigame), "Minigame");
  EXPECT_EQ(MusicTypeName(MusicType::Farm), "Farm");
  EXPECT_EQ(MusicTypeName(MusicType::Map), "Map");
  EXPECT_EQ(MusicTypeName(static_cast<MusicType>(9)), "");
}

TEST(GoodData, TheBareRecordIsRawBreadWithoutLevels) {
  GoodData data;
  EXPECT_EQ(data.Level(), 0);
  EXPECT_EQ(data.GoodType(), GoodTypes::Bread);
  // The base class has no levels to climb; a line of goods raises this by overriding
  // GetMaxLevel(), as CheeseData does with 5.
  EXPECT_EQ(data.GetMaxLevel(), 0);
}

TEST(GoodDataContainer, RemovesTheSameRecordAndLogsFailForAStranger) {
  engine::HeadlessHost host;
  test::LogCapture log;
  GoodDataContainer container;
  EXPECT_TRUE(container.GetGoods().empty());
  auto first = std::make_shared<GoodData>();
  auto second = std::make_shared<GoodData>();
  container.AddGood(first);
  container.AddGood(second);
  // The same record is added twice, so the list is first, second, first, and duplicates are kept.
  container.AddGood(first);

  // An equal record that is not in the list is a stranger.
  container.RemoveGood(std::make_shared<GoodData>());
  // Records are matched by identity, not content: the stranger holds the same values as the
  // others, yet the list keeps its three entries.
  EXPECT_EQ(log.CountContaining("FAIL"), 1);
  EXPECT_EQ(container.GetGoods().size(), 3u);

  container.RemoveGood(first);
  ASSERT_EQ(container.GetGoods().size(), 2u);
  // Removing takes out just the earliest match. Second moves to the front and the later entry of
  // first stays.
  EXPECT_EQ(container.GetGoods()[0], second);
  EXPECT_EQ(container.GetGoods()[1], first);
  EXPECT_EQ(log.CountContaining("FAIL"), 1);
  // The list itself is handed out.
  container.GetGoods().clear();
  // Clearing what GetGoods() returned empties the container's own list, so it hands out a
  // reference and callers can change it.
  EXPECT_TRUE(container.goods.empty());
}

TEST_F(GoodsRecords, ANewViewShowsItsRecordsCurrentLevelOnce) {
  auto record = std::make_shared<CheeseData>();
  // A level other than 0 shows that the view takes over the record's level and doesn't start from
  // a fresh one.
  record->level = 2;
  GoodVisualizer* view = GoodsManager::GetVisualizerFromData(record);
  ASSERT_NE(view, nullptr);
  auto* recording = dynamic_cast<RecordingGoodView*>(view);
  ASSERT_NE(recording, nullptr);
  // Exactly one entry: building the view must not first show level 0 or show level 2 twice.
  EXPECT_EQ(recording->shownLevels, std::vector<int>{2});
  EXPECT_EQ(view->Data(), record);
  EXPECT_EQ(view->LocalTransform(), view->GetTransform());

  view->IncrementLevel();
  view->IncrementLevel();
  // The view has no separate level to keep in step: two increments take the record itself from 2
  // to 4, and the reset puts it back to 0.
  EXPECT_EQ(record->level, 4);
  view->ResetLevel();
  EXPECT_EQ(record->level, 0);
  EXPECT_EQ(view->Level(), 0);
  EXPECT_EQ(recording->shownLevels, (std::vector<int>{2, 3, 4, 0}));
}

TEST_F(GoodsRecords, ARegisteredLineGetsARecordAndAViewAndOtherKindsNothing) {
  const size_t before = host.GetWorld().ObjectCount();
  GoodVisualizer* view = GoodsManager::GetNewVisualizer(GoodTypes::Milk);
  ASSERT_NE(view, nullptr);
  // The record was created by the manager, so its class shows that the registered line was used
  // and not a bare GoodData.
  EXPECT_NE(dynamic_cast<CheeseData*>(view->Data().get()), nullptr);
  EXPECT_EQ(view->Level(), 0);
  const size_t withView = host.GetWorld().ObjectCount();
  EXPECT_GT(withView, before);

  // 0 and 3 are real goods, Bread and Salad, with no line registered here; -1, 6 and 42 are
  // outside the enumeration. Both groups get null.
  for (int value : {0, 3, -1, 6, 42}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(GoodsManager::GetNewVisualizer(static_cast<GoodTypes>(value)), nullptr);
    EXPECT_EQ(GoodsManager::GetMaxLeveledVisualizer(static_cast<GoodTypes>(value)), nullptr);
  }
  // Ten refused requests later the object count is the same, so none of them left a half-built
  // view.
  EXPECT_EQ(host.GetWorld().ObjectCount(), withView);
}

TEST_F(GoodsRecords, ADerivedRecordCountsAsItsLineAndABareRecordAsNone) {
  auto smoked = std::make_shared<SmokedCheeseData>();
  GoodVisualizer* view = GoodsManager::GetVisualizerFromData(smoked);
  ASSERT_NE(view, nullptr);
  // The view comes from the template of the nearest registered class, CheeseData. The ending
  // "(Clone)" marks it as a copy of the template.
  EXPECT_EQ(view->GetSceneObject()->Name(), "CheeseVisualizer(Clone)");

  const size_t before = host.GetWorld().ObjectCount();
  EXPECT_EQ(GoodsManager::GetVisualizerFromData(std::make_shared<GoodData>()), nullptr);
  EXPECT_EQ(GoodsManager::GetVisualizerFromData(nullptr), nullptr);
  EXPECT_EQ(host.GetWorld().ObjectCount(), before);

  const GoodRecordClass* exact = GoodRecordRegistry::ExactClassOf(*smoked);
  // The exact lookup doesn't climb to the base class, while ForRecord() below does and finds
  // CheeseData for the same record.
  EXPECT_EQ(exact, nullptr);
  ASSERT_NE(GoodRecordRegistry::ForRecord(*smoked), nullptr);
  EXPECT_EQ(GoodRecordRegistry::ForRecord(*smoked)->className, "CheeseData");
  ASSERT_NE(GoodRecordRegistry::Create("CheeseData"), nullptr);
  EXPECT_EQ(GoodRecordRegistry::Create("NoSuchData"), nullptr);
}

TEST_F(GoodsRecords, AMaxLeveledGoodIsRedrawnAtItsLinesTopLevel) {
  GoodVisualizer* view = GoodsManager::GetMaxLeveledVisualizer(GoodTypes::Milk);
  ASSERT_NE(view, nullptr);
  // 5 is what CheeseData returns from GetMaxLevel().
  EXPECT_EQ(view->Level(), 5);
  // Setting the level alone isn't enough for such a good; its graphics have to be refreshed too,
  // and just once.
  EXPECT_EQ(dynamic_cast<RecordingGoodView*>(view)->refreshes, 1);
}

TEST_F(GoodsRecords, AMissingOrViewlessTemplateIsAWarningAndNoGood) {
  // The template's own prototype is an object too; only copies count here.
  ASSERT_NE(ResourceManager::GetGameObject("BareCheese", ResourceManager::ResourceTypes::Goods), nullptr);
  // Taken after the template was loaded once, so that its prototype is already part of the count
  // and any rise would come from a copy.
  const size_t before = host.GetWorld().ObjectCount();
  EXPECT_EQ(GoodsManager::GetVisualizer(std::make_shared<CheeseData>(), "NoSuchVisualizer"), nullptr);
  EXPECT_EQ(log.CountContaining("NoSuchVisualizer could not be found. Loading failed. (ResourceManager)"), 1);

  EXPECT_EQ(GoodsManager::GetVisualizer(std::make_shared<CheeseData>(), "BareCheese"), nullptr);
  // The template was found this time, so the complaint comes from the manager, not from the
  // resource loading.
  EXPECT_EQ(log.CountContaining("BareCheese has no good view. (GoodsManager)"), 1);
  // The viewless copy does not linger in the scene.
  EXPECT_EQ(host.GetWorld().ObjectCount(), before);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(GoodsRecords, ARemovedViewStopsTheFlightOfItsObject) {
  GoodVisualizer* view = GoodsManager::GetNewVisualizer(GoodTypes::Milk);
  ASSERT_NE(view, nullptr);
  engine::Transform* transform = view->GetTransform();
  engine::Tween flight = engine::Tweens::Move(transform, engine::Vector3(5, 0, 0), 1.0f);
  host.StepFrames(2);
  // Two frames into a flight of one second. Without this check a flight that never began would
  // pass for one that was stopped.
  ASSERT_TRUE(flight.IsActive());
  // Only the view goes; its object stays, so the engine alone would let it fly on.
  engine::Object::Destroy(view);
  // The frame after Destroy gives the view's removal time to take effect before the flight is
  // looked at.
  host.StepFrames(1);
  EXPECT_FALSE(flight.IsActive());
  const engine::Vector3 stopped = transform->Position();
  host.StepFrames(5);
  // The transform can still be read because its object lives on. Five more frames without movement
  // show that the flight has ended for good.
  EXPECT_EQ(transform->Position(), stopped);
}

}  // namespace
