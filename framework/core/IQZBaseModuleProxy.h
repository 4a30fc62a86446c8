#pragma once
#include <string>
#include <vector>

#include "framework/core/QZBaseImplementer.h"

namespace QZ::Base {

// What the registry drives in a framework module.
class IQZBaseModuleProxy {
 public:
  virtual ~IQZBaseModuleProxy() = default;

  // Loads the module; once ready the module publishes OnModuleInitializedEvent with its key, at once or later.
  virtual void LoadAndInitializeModule() = 0;
  virtual std::string GetModuleKey() = 0;
  virtual bool IsModuleOnScreen() = 0;
  // The registry moved the module to the background.
  virtual bool IsModuleInTheBackground() = 0;
  // Brings a backgrounded module back; false when it cannot.
  virtual bool TryMoveModuleToScreen() = 0;
  // Hides the module so another can take the screen; false when it refuses.
  virtual bool TryMoveModuleToBackground() = 0;

  // The module proxies in declaration order (the registry's load order starts from it).
  static std::vector<QZBaseImplementer<IQZBaseModuleProxy>> DeclaredImplementers();
};

}  // namespace QZ::Base
