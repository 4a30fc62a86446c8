/*
 * Checks the device facts and quality levels that the host's text settings describe, and what
 * happens when a setting is unusable. A bad value gives the default and one warning; an absent one
 * gives the default silently. Tables of cases build a fresh host per row, so no state passes from
 * one to the next.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

WorldConfig WithSettings(std::map<std::string, std::string> settings) {
  WorldConfig config;
  config.settings = std::move(settings);
  return config;
}

TEST(SystemInfo, DeviceFactsComeFromTheHostSettingsAndBadValuesKeepTheDefault) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> settings;
    int shader, count, frequency, memory;
    // Counts the unusable settings. In the last case "high", "-4" and "12x" make three, while the
    // absent frequency gives 2000 without a warning.
    int warnings;
  } cases[] = {
      {"defaults", {}, 50, 8, 2000, 4096, 0},
      {"an old phone",
       {{"shader-level", "25"}, {"processor-count", "2"}, {"processor-frequency", "1250"}, {"system-memory", "1024"}},
       25, 2, 1250, 1024, 0},
      {"not numbers", {{"shader-level", "high"}, {"processor-count", "-4"}, {"system-memory", "12x"}}, 50, 8, 2000,
       4096, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host(WithSettings(c.settings));
    // Capturing begins after the host is built, so the warnings counted are those raised when the
    // values are queried.
    test::LogCapture log;
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), c.shader);
    EXPECT_EQ(SystemInfo::processorCount(), c.count);
    EXPECT_EQ(SystemInfo::processorFrequency(), c.frequency);
    EXPECT_EQ(SystemInfo::systemMemorySize(), c.memory);
    EXPECT_EQ(log.Count(LogType::Warning), c.warnings);
  }
}

TEST(QualitySettings, TheProjectsFourLevelsStartAtTheHighestAndSwitch) {
  HeadlessHost host;
  EXPECT_EQ(QualitySettings::names(),
            (std::vector<std::string>{"iOSDefault", "AndroidLowest", "AndroidLow", "AndroidHigh"}));
  // The four names have the indexes 0 to 3, so 3 is the highest.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  QualitySettings::SetQualityLevel(1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(World::Current().Service<QualitySettingsService>().expensiveChanges, 1);
  // Passing false still switches the level but leaves the count of expensive changes at 1.
  QualitySettings::SetQualityLevel(2, false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(World::Current().Service<QualitySettingsService>().expensiveChanges, 1);

  test::LogCapture log;
  // 4 is one past the last index and -1 is below the first. Both are refused with a warning each,
  // and the level stays at 2.
  QualitySettings::SetQualityLevel(4);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_TRUE(Application::isPlaying());
}

TEST(QualitySettings, SettingsNameTheLevelsAndTheStartingOne) {
  // Names are split at commas and trimmed, so "Fast, Good ,Best" gives three levels and index 1 is
  // "Good". A list with only blanks falls back to the four project names, and an unusable starting
  // level falls back to 3, the highest.
  struct Case {
    const char* name;
    std::map<std::string, std::string> settings;
    std::vector<std::string> names;
    int level;
    int warnings;
  } cases[] = {
      {"first level", {{"quality-level", "0"}}, {"iOSDefault", "AndroidLowest", "AndroidLow", "AndroidHigh"}, 0, 0},
      {"own levels", {{"quality-levels", "Fast, Good ,Best"}, {"quality-level", "1"}}, {"Fast", "Good", "Best"}, 1, 0},
      {"beyond the levels", {{"quality-level", "4"}}, {"iOSDefault", "AndroidLowest", "AndroidLow", "AndroidHigh"}, 3,
       1},
      {"not a number", {{"quality-level", "low"}}, {"iOSDefault", "AndroidLowest", "AndroidLow", "AndroidHigh"}, 3, 1},
      {"no names", {{"quality-levels", " , "}}, {"iOSDefault", "AndroidLowest", "AndroidLow", "AndroidHigh"}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host(WithSettings(c.settings));
    test::LogCapture log;
    EXPECT_EQ(QualitySettings::names(), c.names);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
    EXPECT_EQ(log.Count(LogType::Warning), c.warnings);
  }
}

}  // namespace
