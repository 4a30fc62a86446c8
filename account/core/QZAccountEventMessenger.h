#pragma once
#include "framework/core/Action.h"

namespace QZ::Account {

// The module's own events between the proxy, the root and the steps.
class QZAccountEventMessenger {
 public:
  Base::Action<> OnOpenAccountModule;
  Base::Action<> OnInitialAccountModuleIsOutOffScreen;

  void SendOnOpenAccountModuleEvent() { OnOpenAccountModule.Invoke(); }
  void SendOnInitialAccountModuleIsOutOffScreenEvent() { OnInitialAccountModuleIsOutOffScreen.Invoke(); }
};

}  // namespace QZ::Account
