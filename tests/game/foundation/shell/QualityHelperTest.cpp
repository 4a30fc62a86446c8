/*
 * Checks how a device's shader level and processor value, the core count times the frequency,
 * become a quality level and a coarser device quality. Device() writes the three numbers into a
 * host's settings, SelectQuality() makes the pick, and the tests read it back from the helper, the
 * engine settings and the log. Picks belong to the running world, so a new host starts again at
 * High.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/QualitySettings.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/shell/QualityHelper.h"
#include "support/LogCapture.h"

using namespace engine;
using farm::QualityHelper;
using Level = QualityHelper::QualityLevels;
using Quality = QualityHelper::DeviceQualities;

namespace {

// Settings are kept as text under fixed keys, so the numbers are converted here. They have to be
// in place before the host is constructed from the config.
WorldConfig Device(int shaderLevel, int processors, int megahertz) {
  WorldConfig config;
  config.settings["shader-level"] = std::to_string(shaderLevel);
  config.settings["processor-count"] = std::to_string(processors);
  config.settings["processor-frequency"] = std::to_string(megahertz);
  return config;
}

TEST(QualityHelper, PicksTheLevelFromTheShadersAndTheProcessorValue) {
  struct Case {
    int shaderLevel, processors, megahertz;
    Level level;
    Quality quality;
  };
  // The product decides, with limits at 2500 and 6500 that belong to the upper side. So 2 x 1249 =
  // 2498 is Lowest, 4 x 1250 = 5000 is Low and 8 x 2000 = 16000 is High. At shader level 20, 1 x
  // 1000 gives Low, although the same processor at level 30 gives Lowest.
  const std::vector<Case> cases = {
      {50, 1, 2499, Level::AndroidLowest, Quality::Lowest},
      {50, 1, 2500, Level::AndroidLow, Quality::Low},
      {50, 1, 6499, Level::AndroidLow, Quality::Low},
      {50, 1, 6500, Level::AndroidHigh, Quality::High},
      {50, 2, 1249, Level::AndroidLowest, Quality::Lowest},
      {50, 4, 1250, Level::AndroidLow, Quality::Low},
      {50, 8, 2000, Level::AndroidHigh, Quality::High},
      {30, 1, 1000, Level::AndroidLowest, Quality::Lowest},
      // Old shaders go low whatever the processor.
      {29, 8, 3000, Level::AndroidLow, Quality::Low},
      {20, 1, 1000, Level::AndroidLow, Quality::Low},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shaderLevel) + " " + std::to_string(c.processors) + "x" +
                 std::to_string(c.megahertz));
    // A host per case keeps the pick of one case out of the next; the High check below depends on
    // it.
    HeadlessHost host(Device(c.shaderLevel, c.processors, c.megahertz));
    test::LogCapture log;
    EXPECT_EQ(QualityHelper::DeviceQuality(), Quality::High);  // before any pick
    QualityHelper::SelectQuality();
    EXPECT_EQ(QualityHelper::GetCurrentQualityLevel(), c.level);
    // The cast works because the helper's levels have the same numbers as the engine's.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(c.level));
    EXPECT_EQ(QualityHelper::DeviceQuality(), c.quality);
    EXPECT_TRUE(log.Contains("Android Level Check - Shader level: " + std::to_string(c.shaderLevel)));
    const bool oldShaders = c.shaderLevel < 30;
    // The processor line is logged from shader level 30 upwards; below that it must be absent.
    EXPECT_EQ(log.Contains("Android Level Check - Processor Value: " + std::to_string(c.processors * c.megahertz)),
              !oldShaders);
    EXPECT_TRUE(log.Contains(QualityHelper::LevelName(c.level) + " has been selected for the device. - QualityHelper"));
  }
}

TEST(QualityHelper, SwitchesTheEngineOnlyWhenTheLevelDiffers) {
  {
    HeadlessHost host(Device(50, 8, 2000));  // the run starts on the highest level
    QualityHelper::SelectQuality();
    // 8 x 2000 picks the level that is already active, so no costly switch may be counted.
    EXPECT_EQ(host.GetWorld().Service<QualitySettingsService>().expensiveChanges, 0);
  }
  {
    WorldConfig config = Device(50, 1, 1000);
    HeadlessHost host(config);
    QualityHelper::SelectQuality();
    EXPECT_EQ(host.GetWorld().Service<QualitySettingsService>().expensiveChanges, 1);
    // 1 x 1000 is below 2500 and picks AndroidLowest, which is level 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  }
}

TEST(QualityHelper, TheDeviceQualityFollowsTheLevelAndIgnoresUnknownOnes) {
  HeadlessHost host;
  EXPECT_EQ(QualityHelper::PickQualityForiOS(), Level::iOSDefault);
  struct Case {
    int level;
    Quality quality;
  };
  // Each case starts from the one before; level 4 and beyond keep it.
  for (const Case& c : std::vector<Case>{{1, Quality::Lowest},
                                         {0, Quality::High},
                                         {2, Quality::Low},
                                         {4, Quality::Low},
                                         {3, Quality::High},
                                         {1, Quality::Lowest},
                                         {7, Quality::Lowest}}) {
    SCOPED_TRACE(c.level);
    // Levels 0 and 3 give High, 1 gives Lowest and 2 gives Low. Level 4 comes after 2 and level 7
    // after 1, so reordering the cases changes what those two should expect.
    QualityHelper::SetDeviceQuality(static_cast<Level>(c.level));
    EXPECT_EQ(QualityHelper::DeviceQuality(), c.quality);
  }
}

}  // namespace
