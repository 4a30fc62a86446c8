/*
 * Checks how resources are found by id and kind and then cached, using small files in a temporary
 * overlay folder. The kind picks the folder and the id the file, with an optional search path in
 * front, but the cache looks at the id alone. GetObject accepts whatever resource is there, while
 * GetGameObject also needs it to be a template; both use the same cache and log a warning when the
 * id is missing. The cache belongs to the world, so each host starts with none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/ResourceManager.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "support/LogCapture.h"

using farm::ResourceManager;
using Kind = farm::ResourceManager::ResourceTypes;

namespace {

class ResourceCache : public ::testing::Test {
 protected:
  // Config() runs while host is being initialised and writes through dir, so dir must stay
  // declared before host. Swapped, the files would be written through a member that is not
  // constructed yet.
  ResourceCache() : host(Config()) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
  }
  engine::WorldConfig Config() {
    dir.Write("Misc/BackButton.json", R"({"template": {"name": "BackButton"}})");
    // Both Twin files share an id but name their objects differently, so the name tells which
    // folder was read.
    dir.Write("Goods/Twin.json", R"({"template": {"name": "GoodsTwin"}})");
    dir.Write("Animals/Twin.json", R"({"template": {"name": "AnimalsTwin"}})");
    dir.Write("Svg/Leaf.txt", "<svg/>");
    dir.Write("Moved/Misc/BackButton.json", R"({"template": {"name": "MovedBackButton"}})");
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    return config;
  }
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(ResourceCache, EachKindHasItsFolder) {
  const std::pair<Kind, const char*> cases[] = {
      {Kind::Misc, "Misc"}, {Kind::Goods, "Goods"}, {Kind::Collectibles, "Collectibles"},
      {Kind::Animals, "Animals"}, {Kind::Svg, "Svg"}};
  for (const auto& [kind, name] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ResourceManager::ResourceTypeName(kind), name);
  }
  // Five kinds with the first at 0 and the last at 4 leave no gap in the numbering.
  EXPECT_EQ(static_cast<int>(Kind::Misc), 0);
  EXPECT_EQ(static_cast<int>(Kind::Svg), 4);
  engine::SceneObject* button = ResourceManager::GetGameObject("BackButton", Kind::Misc);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "BackButton");
}

TEST_F(ResourceCache, AnIdIsLoadedOnceAndKeptWhateverKindAsksAgain) {
  engine::SceneObject* goods = ResourceManager::GetGameObject("Twin", Kind::Goods);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->Name(), "GoodsTwin");
  // The cache key is the id alone: the animal of the same id is never reached.
  EXPECT_EQ(ResourceManager::GetGameObject("Twin", Kind::Animals), goods);
  // There is no Twin file under Misc, so this answer can come from the cache alone.
  EXPECT_EQ(ResourceManager::GetObject("Twin", Kind::Misc).prototype, goods);
  EXPECT_EQ(ResourceManager::LoadedObjectCount(), 1u);

  // Emptying the cache frees the id, and the next request decides again which folder it comes
  // from.
  ResourceManager::ClearLoadedAssets();
  EXPECT_EQ(ResourceManager::LoadedObjectCount(), 0u);
  engine::SceneObject* animal = ResourceManager::GetGameObject("Twin", Kind::Animals);
  ASSERT_NE(animal, nullptr);
  EXPECT_EQ(animal->Name(), "AnimalsTwin");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(ResourceCache, AMissingIdWarnsEachTimeAndIsNotCached) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(ResourceManager::GetObject("Nothing", Kind::Collectibles));
    EXPECT_EQ(ResourceManager::GetGameObject("Nothing", Kind::Collectibles), nullptr);
  }
  // Two rounds of two calls make 2 x 2 = 4 warnings. A remembered failure would have kept the
  // later calls quiet.
  EXPECT_EQ(log.CountContaining("Nothing could not be found. Loading failed. (ResourceManager)"), 4);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
  EXPECT_EQ(ResourceManager::LoadedObjectCount(), 0u);
  // A kind outside the folders finds nothing rather than a path of its own.
  EXPECT_FALSE(ResourceManager::GetObject("BackButton", static_cast<Kind>(9)));
}

TEST_F(ResourceCache, AnAssetIsNoGameObject) {
  engine::AnyResource leaf = ResourceManager::GetObject("Leaf", Kind::Svg);
  ASSERT_TRUE(leaf);
  EXPECT_FALSE(leaf.IsTemplate());
  // The file is found here too, but it is no template, so the result is null with a message of its
  // own rather than the one for a missing id.
  EXPECT_EQ(ResourceManager::GetGameObject("Leaf", Kind::Svg), nullptr);
  EXPECT_EQ(log.CountContaining("Leaf could not be converted to a Game Object. (ResourceManager)"), 1);
}

TEST_F(ResourceCache, TheSearchPathComesFirst) {
  EXPECT_EQ(ResourceManager::DefaultSearchPath(), "");
  // The path goes in front of the kind's folder, so the request ends at Moved/Misc/BackButton and
  // not at the plain Misc copy.
  ResourceManager::SetDefaultSearchPath("Moved/");
  engine::SceneObject* button = ResourceManager::GetGameObject("BackButton", Kind::Misc);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "MovedBackButton");
}

TEST(ResourceCacheWorlds, EachWorldStartsWithAnEmptyCache) {
  test::TempDir dir;
  dir.Write("Misc/BackButton.json", R"({"template": {"name": "BackButton"}})");
  engine::WorldConfig config;
  config.resourcesOverlay = dir.Path();
  {
    // The inner scope ends the first world before the second is built. The folder outlives both,
    // so the zero count comes from the fresh cache and not from a missing file.
    engine::HeadlessHost host(config);
    ASSERT_NE(ResourceManager::GetGameObject("BackButton", Kind::Misc), nullptr);
    EXPECT_EQ(ResourceManager::LoadedObjectCount(), 1u);
  }
  engine::HeadlessHost host(config);
  EXPECT_EQ(ResourceManager::LoadedObjectCount(), 0u);
}

}  // namespace
