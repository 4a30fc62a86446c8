#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The game-settings module's record.
class GameSettingsInformationData : public ModuleInformationData {
 public:
  std::string ModuleKey() const override { return "QZGameSettings"; }

  static void Reflect(engine::Fields<GameSettingsInformationData>& f) { ReflectModuleFields(f); }
};

}  // namespace QZ::Base
