#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/testing/HeadlessHost.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using engine::HeadlessHost;
using test::LogCapture;
using engine::Resources;
using engine::WorldConfig;
namespace fs = std::filesystem;

namespace {

// Shipped resources, an overlay folder, and a folder outside both standing for the rest of the
// system, which no link may serve.
class ResourcesOverlay : public ::testing::Test {
 protected:
  ResourcesOverlay() {
    assets.Write("resources/Config/Text.txt", "shipped");
    outside.Write("secret.txt", "secret");
    outside.Write("dir/Secret.txt", "secret");
    overlay.Write("Config/Own.txt", "overlaid");
  }

  WorldConfig Config(const fs::path& overlayFolder) const {
    WorldConfig config;
    config.assetsDir = assets.Path();
    config.resourcesOverlay = overlayFolder;
    return config;
  }

  test::TempDir assets;
  test::TempDir overlay;
  test::TempDir outside;
};

TEST_F(ResourcesOverlay, ALinkLeadingOutOfTheFolderIsRefused) {
  fs::create_symlink(outside.Path() / "secret.txt", overlay.Path() / "Config/Text.txt");
  fs::create_symlink(outside.Path() / "secret.txt", overlay.Path() / "Config/Only.txt");
  fs::create_symlink(outside.Path() / "dir", overlay.Path() / "Linked");
  fs::create_symlink(outside.Path() / "secret.txt", assets.Path() / "resources/Config/Shipped.txt");
  HeadlessHost host(Config(overlay.Path()));
  test::LogCapture log;

  // The shipped file of the same path is served in place of the refused one.
  EXPECT_EQ(Resources::Get().LoadText("Config/Text")->Text(), "shipped");
  for (const char* path : {"Config/Only", "Linked/Secret", "Config/Shipped"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::Get().LoadText(path));
    EXPECT_FALSE(Resources::Get().Exists(path));
  }
  EXPECT_TRUE(log.Contains("leads out of"));
}

TEST_F(ResourcesOverlay, LinksInsideTheFolderAndALinkedFolderAreServed) {
  fs::create_symlink(overlay.Path() / "Config/Own.txt", overlay.Path() / "Config/Alias.txt");
  fs::create_symlink(overlay.Path() / "Config", overlay.Path() / "Same");
  // The overlay named through a link of its own, as a temporary folder often is.
  fs::create_symlink(overlay.Path(), outside.Path() / "overlay-link");
  HeadlessHost host(Config(outside.Path() / "overlay-link"));

  for (const char* path : {"Config/Own", "Config/Alias", "Same/Own"}) {
    SCOPED_TRACE(path);
    auto text = Resources::Get().LoadText(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "overlaid");
  }
  EXPECT_EQ(Resources::Get().LoadText("Config/Text")->Text(), "shipped");
}

}  // namespace
