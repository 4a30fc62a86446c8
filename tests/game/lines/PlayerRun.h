#pragma once
#include <string>

#include "engine/EngineTypes.h"
#include "engine/loop/World.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm::test_support {

// A world on `folder` that knows every game type, to write the saves a player run starts from.
inline engine::WorldConfig GameWorldOn(const test::TempDir& folder) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterFarmTypes();
  RegisterLineTypes();
  engine::WorldConfig config;
  config.dataDir = folder.Path();
  return config;
}

// `farm run ARGS --data-dir FOLDER --script SCRIPT`, its output and log together; `status` is the
// player's exit status. The including test is given FARM_PLAYER by the build.
inline std::string RunPlayer(const std::string& args, const test::TempDir& folder, const std::string& script,
                             int& status) {
  std::string output;
  status = test::RunCommand(std::string("'") + FARM_PLAYER + "' run " + args + " --data-dir '" + folder.Path().string() +
                                "' --script '" + script + "' 2>&1",
                            output);
  return output;
}

}  // namespace farm::test_support
