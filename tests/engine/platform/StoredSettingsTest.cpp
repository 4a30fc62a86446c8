/*
 * Sets values in one world, lets it end and reads them in another on the same folder, which
 * separates what is visible in memory from what reached the disk. Save, a pause and Quit write;
 * the mere end of a world does not.
 */
#include "engine/platform/StoredSettings.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessHost.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

WorldConfig In(const test::TempDir& dir) {
  WorldConfig config;
  config.dataDir = dir.Path();
  return config;
}

TEST(StoredSettings, SurviveSaveAndANewWorldOnTheSameFolder) {
  test::TempDir data;
  {
    HeadlessHost host(In(data));
    StoredSettings::SetInt("MONEY", 12);
    // Quotes and a line break in the key, and braces in the value, must come back as plain text.
    StoredSettings::SetString("weird \"key\"\n", "{not json}");
    EXPECT_EQ(StoredSettings::GetInt("MONEY"), 12);  // visible at once
    StoredSettings::Save();
  }
  HeadlessHost host(In(data));
  EXPECT_EQ(StoredSettings::GetInt("MONEY"), 12);
  EXPECT_EQ(StoredSettings::GetString("weird \"key\"\n"), "{not json}");
}

TEST(StoredSettings, PauseAndQuitWriteToDiskButACrashKeepsOnlyWhatWasSaved) {
  test::TempDir data;
  {
    HeadlessHost host(In(data));
    StoredSettings::SetInt("PROGRESS", 3);
    host.GetWorld().SetPaused(true);
    // The pause has written 3. Resuming before 7 is set means no write follows it, so the next
    // world reads 3.
    host.GetWorld().SetPaused(false);
    StoredSettings::SetInt("PROGRESS", 7);  // never saved: the world just ends
  }
  {
    HeadlessHost host(In(data));
    EXPECT_EQ(StoredSettings::GetInt("PROGRESS"), 3);
    StoredSettings::SetInt("GIT", 1);
    host.GetWorld().Quit();
  }
  HeadlessHost host(In(data));
  EXPECT_EQ(StoredSettings::GetInt("GIT"), 1);
}

}  // namespace
