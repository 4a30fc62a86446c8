/*
 * Checks how a host's resource cache tells kinds of asset apart, shares them and drops them. The
 * fixture writes a template, a data file, a text, an image and a sprite description into a
 * temporary folder and starts a headless host on it. The tests then ask that host for assets by
 * path without extension. Comparing pointers tells a cached asset from one read again, and holding
 * or dropping the returned pointers decides what counts as in use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Sprite.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Binary mode keeps the image bytes unchanged. A file that can't be opened gives an empty string,
// not an error here, so a wrong path shows up later as a failed texture load.
std::string ReadShipped(const std::string& relative) {
  std::ifstream in(std::string(FARM_SOURCE_DIR) + "/assets/resources/" + relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ResourcesTest : ::testing::Test {
  // The files are written before the host is built on their folder, which is why the host is a
  // pointer filled in last.
  ResourcesTest() {
    RegisterEngineTypes();
    assets.Write("resources/Misc/Tile.json", R"({"template": {"name": "Tile", "children": [{"name": "Top"}]}})");
    assets.Write("resources/Data/Numbers.json", R"({"values": [1, 2, 3]})");
    assets.Write("resources/Notes.txt", "hello");
    assets.Write("resources/Icons/Sheet.png", ReadShipped("PopupHeaderIconSheet.png"));
    assets.Write("resources/Icons/Face.json",
                 R"({"texture": "Icons/Sheet", "rect": [0, 0, 128, 128], "pivot": [0.5, 0.5], "pixelsPerUnit": 100})");
    WorldConfig config;
    config.assetsDir = assets.Path();
    host = std::make_unique<HeadlessHost>(config);
  }
  // Declared before the host, so it is destroyed after it and the folder outlives the host's use
  // of it.
  test::TempDir assets;
  std::unique_ptr<HeadlessHost> host;
  Resources& resources() { return host->GetWorld().GetResources(); }
};

TEST_F(ResourcesTest, UntypedLoadTellsTemplatesFromOtherAssetsAndMissingPaths) {
  struct Case {
    const char* path;
    ResourceKind kind;
  };
  const Case cases[] = {
      {"Misc/Tile", ResourceKind::Template}, {"Data/Numbers", ResourceKind::Asset}, {"Notes", ResourceKind::Asset},
      {"Icons/Sheet", ResourceKind::Asset},  {"Misc/Missing", ResourceKind::None},  {"../scenes/Tile", ResourceKind::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(resources().KindOf(c.path), c.kind);
    EXPECT_EQ(resources().Exists(c.path), c.kind != ResourceKind::None);
    // Capturing starts after KindOf and Exists, so the count covers LoadAny alone: one warning for
    // a path that gives nothing, none otherwise.
    test::LogCapture log;
    AnyResource loaded = resources().LoadAny(c.path);
    EXPECT_EQ(static_cast<bool>(loaded), c.kind != ResourceKind::None);
    EXPECT_EQ(loaded.IsTemplate(), c.kind == ResourceKind::Template);
    EXPECT_EQ(log.Count(LogType::Warning), c.kind == ResourceKind::None ? 1 : 0);
  }
  AnyResource tile = resources().LoadAny("Misc/Tile");
  ASSERT_TRUE(tile.prototype);
  EXPECT_EQ(tile.prototype, resources().LoadTemplate("Misc/Tile")) << "one prototype per template";
  EXPECT_EQ(tile.prototype->ChildCount(), 1u);
  auto notes = std::dynamic_pointer_cast<TextAsset>(resources().LoadAny("Notes").asset);
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->Text(), "hello");
  // A path already loaded as a type hands out that asset.
  auto face = resources().Load<Sprite>("Icons/Face");
  ASSERT_TRUE(face);
  EXPECT_EQ(resources().LoadAny("Icons/Face").asset, face);
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsKeepsEveryAssetInUse) {
  auto held = resources().LoadText("Notes");
  // The result is discarded, which leaves the cache as its holder.
  resources().LoadText("Data/Numbers");
  resources().Load<Sprite>("Icons/Face");  // caches its texture too
  auto generated = std::make_shared<TextAsset>("made in code");
  resources().Add("Generated/Note", generated, TextAsset::StaticAssetType());
  // With this reference gone, the entry has to survive the unload because it was added from code,
  // not because the test holds it.
  generated.reset();
  // Notes, Numbers, Face, the Sheet that Face pulled in, and the generated note make 5. Numbers,
  // Face and Sheet then go, leaving 2.
  ASSERT_EQ(resources().LoadedAssetCount(), 5u);

  // The sprite goes first, and with it the last holder of its texture.
  EXPECT_EQ(resources().UnloadUnusedAssets(), 3u);
  EXPECT_EQ(resources().LoadedAssetCount(), 2u);
  EXPECT_EQ(resources().LoadText("Notes"), held) << "an asset in use is never dropped";
  EXPECT_TRUE(resources().LoadText("Generated/Note")) << "generated content has no file to come back from";

  // A sprite in use keeps its texture in use.
  auto face = resources().Load<Sprite>("Icons/Face");
  EXPECT_EQ(resources().UnloadUnusedAssets(), 0u);
  EXPECT_EQ(resources().Load<Texture2D>("Icons/Sheet"), face->GetTexture());
}

TEST_F(ResourcesTest, UnloadingOneAssetReloadsItNextTimeAndLeavesItsHoldersAlone) {
  auto icon = resources().Load<Texture2D>("Icons/Sheet");
  ASSERT_TRUE(icon);
  const int width = icon->Width();
  resources().UnloadAsset(icon);
  EXPECT_EQ(icon->Width(), width) << "whoever still holds it keeps a whole texture";
  auto again = resources().Load<Texture2D>("Icons/Sheet");
  ASSERT_TRUE(again);
  // The old texture is still held here, so the new one can't reuse its address and the pointers
  // differ only if a new object was made.
  EXPECT_NE(again, icon) << "read again from its file";
  EXPECT_EQ(again->Width(), width);
  // A null asset is accepted and must leave the cached texture in place.
  resources().UnloadAsset(nullptr);
  EXPECT_EQ(resources().Load<Texture2D>("Icons/Sheet"), again);
}

}  // namespace
