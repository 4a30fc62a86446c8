/*
 * Keeps the test-mode flag in a service looked up on the current World, so the static accessors
 * hold no global state of their own.
 */
#include "game/foundation/shell/Settings.h"

#include "engine/loop/World.h"

namespace farm {

namespace {

struct SettingsSwitches : engine::WorldService {
  bool testModeOn = false;
};

}  // namespace

bool Settings::TestModeOn() { return engine::World::Current().Service<SettingsSwitches>().testModeOn; }

void Settings::SetTestModeOn(bool on) { engine::World::Current().Service<SettingsSwitches>().testModeOn = on; }

}  // namespace farm
