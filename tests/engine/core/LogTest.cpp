/*
 * Checks that a LogCapture records lines with their type while it lives, and that a later one
 * starts without the earlier lines.
 */
#include "engine/core/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Log, CaptureSeesLinesWithTheirTypeOnlyWhileAlive) {
  {
    test::LogCapture capture;
    Log::Info("hello");
    Log::Error("bad thing");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
    EXPECT_TRUE(capture.Contains("bad"));
  }
  test::LogCapture later;
  EXPECT_TRUE(later.Lines().empty());
}
