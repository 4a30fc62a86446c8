#pragma once
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace test {

// A headless world whose persistent data folder is a fresh folder of the test's own, with the
// whole log captured: what the save-file and settings tests start from.
class DataDirWorld : public ::testing::Test {
 protected:
  DataDirWorld() : host(InFolder(dir)) {}
  static engine::WorldConfig InFolder(const TempDir& folder) {
    engine::WorldConfig config;
    config.dataDir = folder.Path();
    return config;
  }
  TempDir dir;
  engine::HeadlessHost host;
  LogCapture log;
};

}  // namespace test
