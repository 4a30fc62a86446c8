/*
 * Boots a game scene headlessly for the jam tests. JamConfig registers the engine, toolkit and
 * game types and returns the world's configuration; the JamScene fixture builds its host from that
 * and boots the scene in its constructor, so derived fixtures can look up components with Find
 * straight away. gtest constructs the fixture anew for each test, so no test sees another's world.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "game/lines/jam/JamData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm::test_support {

inline engine::WorldConfig JamConfig(const std::filesystem::path& dataDir, uint32_t seed = 8) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  QZ::RegisterFrameworkTypes();
  RegisterFoundationTypes();
  RegisterFarmTypes();
  RegisterLineTypes();
  engine::WorldConfig config;
  config.dataDir = dataDir;
  config.seed = seed;
  return config;
}

inline std::shared_ptr<JamData> Jam(JamFruitTypes fruit, int level = 0) {
  auto jam = std::make_shared<JamData>();
  jam->SetFruitType(fruit);
  jam->level = level;
  return jam;
}

// The shipped scene "Jam" on 1/60 s frames, from an empty data folder, the log captured.
class JamScene : public ::testing::Test {
 protected:
  // Members are built in declaration order and host reads data.Path(), so data must stay declared
  // above host. Destruction runs in reverse, so the world goes before its folder.
  JamScene() : host(JamConfig(data.Path()), 60.0) {
    EXPECT_TRUE(host.GetWorld().Boot("Jam"));
    host.StepFrames(2);
  }

  template <class T>
  T* Find(const std::string& path) const {
    engine::SceneObject* object = engine::ObjectFinder::Find(path);
    // A miss fails the test without stopping it, and the caller then gets null.
    EXPECT_NE(object, nullptr) << path;
    T* component = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return component;
  }
  static float Now() { return engine::Time::time(); }

  test::TempDir data;
  test::LogCapture log;
  engine::HeadlessHost host;
};

}  // namespace farm::test_support
