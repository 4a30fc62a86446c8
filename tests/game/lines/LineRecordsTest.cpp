#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/lines/LineTypes.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/dairy/MilkData.h"
#include "game/lines/eggs/EggData.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/salad/SaladData.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "support/LogCapture.h"

using namespace farm;

namespace {

// Stands in for the lines' own views, which come with their scenes.
class StandInGoodView : public GoodVisualizer {
  ENGINE_TYPE(StandInGoodView, GoodVisualizer)

 public:
  // The base class does the real level change; the counter on top records how many times a view
  // was driven through it.
  void ChangeLevel(int newLevel) override {
    GoodVisualizer::ChangeLevel(newLevel);
    ++changes;
  }
  // Replaces the base drawing and does not call it, so a view here needs no graphics.
  void RefreshGraphics() override { ++refreshes; }
  int changes = 0;
  int refreshes = 0;
};

// A subclass that is not registered, used to see that a record of an unknown class gets the view
// of its registered base.
class OrganicBreadData : public BreadData {};

struct Line {
  GoodTypes goodType;
  const char* className;
  const char* visualizer;
  int maxLevel;
};
// The view id serves as file name, template name and registry entry, so the spelling must agree in
// all three. A new line needs a row here, and the class count of 6 further down has to grow with
// it.
const Line kLines[] = {
    {GoodTypes::Bread, "BreadData", "BreadVisualizer", 3}, {GoodTypes::Jam, "JamData", "JamVisualizer", 4},
    {GoodTypes::Honey, "HoneyData", "HoneyVisualizer", 3}, {GoodTypes::Salad, "SaladData", "SaladVisualizer", 3},
    {GoodTypes::Eggs, "EggData", "EggVisualizer", 2},      {GoodTypes::Milk, "MilkData", "MilkVisualizer", 2},
};

void RegisterTypes() {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterLineTypes();
  // The templates name this type as text, so it must be in the registry before one of them is
  // turned into an object.
  engine::TypeRegistry::Instance().Register<StandInGoodView>();
}

class LineGoods : public ::testing::Test {
 protected:
  // Config() writes the templates through dir during the initialisation of host, which makes the
  // declaration order of those two members matter.
  LineGoods() : host(Config()) { RegisterTypes(); }
  engine::WorldConfig Config() {
    for (const Line& line : kLines) {
      dir.Write(std::string("Goods/") + line.visualizer + ".json",
                std::string(R"({"template": {"name": ")") + line.visualizer +
                    R"(", "components": [{"type": "StandInGoodView"}]}})");
    }
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    return config;
  }
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST(LineEnumerations, KeepTheirStoredValues) {
  struct Case {
    const char* name;
    int value;
    int expected;
  };
  // An enumerator added in the middle shifts those behind it: a new fruit before Mango would turn
  // Mango into 2 and fail here. None is not the same number everywhere. It is 0 for eggs but 5 for
  // salad, where 0 means Cucumber.
  const Case cases[] = {
      {"BreadTypes::Bread", static_cast<int>(BreadTypes::Bread), 0},
      {"BreadTypes::Toast", static_cast<int>(BreadTypes::Toast), 1},
      {"BreadTypes::Croissant", static_cast<int>(BreadTypes::Croissant), 2},
      {"JamFruitTypes::Apple", static_cast<int>(JamFruitTypes::Apple), 0},
      {"JamFruitTypes::Mango", static_cast<int>(JamFruitTypes::Mango), 1},
      {"JamFruitTypes::Blackberry", static_cast<int>(JamFruitTypes::Blackberry), 2},
      {"JamFruitTypes::Strawberry", static_cast<int>(JamFruitTypes::Strawberry), 3},
      {"HoneyTypes::Honey", static_cast<int>(HoneyTypes::Honey), 0},
      {"SaladTypes::Cucumber", static_cast<int>(SaladTypes::Cucumber), 0},
      {"SaladTypes::Lettuce", static_cast<int>(SaladTypes::Lettuce), 1},
      {"SaladTypes::Onion", static_cast<int>(SaladTypes::Onion), 2},
      {"SaladTypes::Tomato", static_cast<int>(SaladTypes::Tomato), 3},
      {"SaladTypes::Paprika", static_cast<int>(SaladTypes::Paprika), 4},
      {"SaladTypes::None", static_cast<int>(SaladTypes::None), 5},
      {"EggTypes::None", static_cast<int>(EggTypes::None), 0},
      {"EggTypes::BrownEgg", static_cast<int>(EggTypes::BrownEgg), 1},
      {"EggTypes::SpottedEgg", static_cast<int>(EggTypes::SpottedEgg), 2},
      {"EggTypes::WhiteEgg", static_cast<int>(EggTypes::WhiteEgg), 3},
      {"MilkTypes::Chocolate", static_cast<int>(MilkTypes::Chocolate), 0},
      {"MilkTypes::Strawberry", static_cast<int>(MilkTypes::Strawberry), 1},
      {"MilkTypes::Pure", static_cast<int>(MilkTypes::Pure), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
  }
}

TEST(LineRecords, StartAsTheirLinesRawGoodWithTheirDefaults) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.className);
    // Runs on every pass, six times in all, and the class count at the end of the test shows that
    // repeats add nothing.
    RegisterLineTypes();
    std::shared_ptr<GoodData> record = GoodRecordRegistry::Create(line.className);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GoodType(), line.goodType);
    EXPECT_EQ(record->Level(), 0);
    EXPECT_EQ(record->GetMaxLevel(), line.maxLevel);
    const GoodRecordClass* exact = GoodRecordRegistry::ExactClassOf(*record);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->className, line.className);
    EXPECT_EQ(exact->visualizerId, line.visualizer);
    // Compares addresses, so the lookup by good type and the lookup by record must lead to the
    // very same registry entry.
    EXPECT_EQ(GoodRecordRegistry::ForGoodType(line.goodType), exact);
  }
  // These records are constructed directly, so the defaults checked are those of the classes
  // themselves and owe nothing to the registry.
  EXPECT_EQ(BreadData().breadType, BreadTypes::Bread);
  EXPECT_EQ(JamData().fruitType, JamFruitTypes::Apple);
  EXPECT_EQ(HoneyData().honeyTypes, HoneyTypes::Honey);
  EXPECT_EQ(SaladData().saladType, SaladTypes::Cucumber);
  EXPECT_EQ(SaladData().mixType, SaladTypes::Cucumber);
  EXPECT_EQ(MilkData().milkType, MilkTypes::Pure);
  const EggData eggs;
  ASSERT_EQ(eggs.EggCollected().size(), 4u);
  for (EggTypes place : eggs.EggCollected()) EXPECT_EQ(place, EggTypes::None);
  // Registering again keeps one class per line.
  EXPECT_EQ(GoodRecordRegistry::All().size(), 6u);
}

TEST_F(LineGoods, EachLineGetsItsRecordAndViewAndOtherKindsNothing) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.className);
    GoodVisualizer* view = GoodsManager::GetNewVisualizer(line.goodType);
    ASSERT_NE(view, nullptr);
    // The suffix shows that the view is an instance made from the template and not the template
    // object itself.
    EXPECT_EQ(view->GetSceneObject()->Name(), std::string(line.visualizer) + "(Clone)");
    ASSERT_NE(view->Data(), nullptr);
    EXPECT_EQ(GoodRecordRegistry::ExactClassOf(*view->Data())->className, line.className);
    EXPECT_EQ(view->Data()->GoodType(), line.goodType);
    EXPECT_EQ(view->Level(), 0);
    // A new view goes through ChangeLevel exactly once, even though its level ends up at 0.
    EXPECT_EQ(dynamic_cast<StandInGoodView*>(view)->changes, 1);
  }
  const size_t before = host.GetWorld().ObjectCount();
  // None of these numbers belongs to a line. They must be turned away without a warning, unlike a
  // missing template, and the unchanged object count shows that nothing half built stays behind.
  for (int value : {-1, 6, 7, 1000}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(GoodsManager::GetNewVisualizer(static_cast<GoodTypes>(value)), nullptr);
  }
  EXPECT_EQ(host.GetWorld().ObjectCount(), before);
  EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0);
}

TEST_F(LineGoods, ARecordGetsTheViewOfItsClass) {
  std::vector<std::shared_ptr<GoodData>> records = {
      std::make_shared<BreadData>(), std::make_shared<JamData>(),  std::make_shared<HoneyData>(),
      std::make_shared<SaladData>(), std::make_shared<EggData>(),  std::make_shared<MilkData>(),
      std::make_shared<OrganicBreadData>()};
  const char* expected[] = {"BreadVisualizer", "JamVisualizer", "HoneyVisualizer", "SaladVisualizer",
                            "EggVisualizer",   "MilkVisualizer", "BreadVisualizer"};
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    // Set before the view is made, so a view that ignored its record and began at 0 would fail the
    // level check.
    records[i]->level = 1;
    GoodVisualizer* view = GoodsManager::GetVisualizerFromData(records[i]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSceneObject()->Name(), std::string(expected[i]) + "(Clone)");
    // Pointer equality: the view holds the caller's record itself, not a copy of it.
    EXPECT_EQ(view->Data(), records[i]);
    EXPECT_EQ(view->Level(), 1);
  }
  // The record's class decides, not its good type. A plain GoodData marked as Milk has no line
  // class and so gets no view.
  EXPECT_EQ(GoodsManager::GetVisualizerFromData(std::make_shared<GoodData>(GoodTypes::Milk)), nullptr);
}

TEST_F(LineGoods, AMaxLeveledGoodStandsAtItsLinesTopLevel) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.className);
    GoodVisualizer* view = GoodsManager::GetMaxLeveledVisualizer(line.goodType);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Level(), line.maxLevel);
    // One refresh in total, however high the top level is: the jam view stands at 4 and is still
    // drawn once.
    EXPECT_EQ(dynamic_cast<StandInGoodView*>(view)->refreshes, 1);
  }
}

// The lines' own views are not shipped yet: asking for one is a warning, never a crash.
TEST(LineGoodsWithoutTemplates, AreAWarningAndNoView) {
  RegisterTypes();
  test::TempDir empty;
  engine::WorldConfig config;
  config.assetsDir = empty.Path();
  engine::HeadlessHost host(config);
  test::LogCapture log;
  const size_t before = host.GetWorld().ObjectCount();
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.className);
    EXPECT_EQ(GoodsManager::GetNewVisualizer(line.goodType), nullptr);
    // Each view id appears in its own message, so the warnings of earlier lines do not add to this
    // count.
    EXPECT_EQ(log.CountContaining(std::string(line.visualizer) + " could not be found. Loading failed. (ResourceManager)"),
              1);
  }
  // Views from a record and views at top level need the same templates, so they have to end in
  // null as well.
  EXPECT_EQ(GoodsManager::GetVisualizerFromData(std::make_shared<EggData>()), nullptr);
  EXPECT_EQ(GoodsManager::GetMaxLeveledVisualizer(GoodTypes::Jam), nullptr);
  // A failed request must not leave an object in the world. Warnings are expected here, while
  // errors and exceptions are not.
  EXPECT_EQ(host.GetWorld().ObjectCount(), before);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

}  // namespace
