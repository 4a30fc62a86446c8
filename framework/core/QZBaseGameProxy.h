#pragma once
#include <string>

#include "framework/core/IQZBaseModuleProxy.h"

namespace QZ::Base {

// What a game derives to take part in the registry as "QZGameProxy". The game tells the framework when
// one of its own screens covers the play area through SetIsModuleOnScreen, which works without any
// instance.
class QZBaseGameProxy : public IQZBaseModuleProxy {
 public:
  inline static const std::string ModuleKey = "QZGameProxy";

  // Stores the flag for this run and reports it on the bus.
  static void SetIsModuleOnScreen(bool value);
  static bool GetIsModuleOnScreen();

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() final { return ModuleKey; }
  bool IsModuleOnScreen() override { return GetIsModuleOnScreen(); }
  bool IsModuleInTheBackground() override { return false; }
  bool TryMoveModuleToScreen() final { return false; }
  bool TryMoveModuleToBackground() final { return false; }

 protected:
  QZBaseGameProxy() = default;
};

}  // namespace QZ::Base
