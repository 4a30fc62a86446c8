#pragma once
#include <memory>
#include <string>

#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "modules/permissions/IQZPermissionHelper.h"

namespace QZ::Permission {

// Asks the operating system for permissions without the caller knowing the platform. Made on first
// use and kept for the run; on a platform without a helper every query answers false and requests
// do nothing.
class QZPermissionHandler {
 public:
  static QZPermissionHandler& Instance();

  void ShowAppSettings();
  bool HasPermission(const std::string& name);
  bool CanRequestPermission(const std::string& name);
  // The answer arrives later, through the two callback lists.
  void RequestPermission(const std::string& name);

  bool IsInitialized() const { return isInitialized; }

  QZ::Base::Action<std::string> OnPermissionRequestAuthorized;
  QZ::Base::Action<std::string> OnPermissionRequestDenied;

 private:
  struct Holder : engine::WorldService {
    std::unique_ptr<QZPermissionHandler> instance;
  };
  void Initialize();

  std::shared_ptr<IQZPermissionHelper> permissionHelper;
  bool isInitialized = false;
};

}  // namespace QZ::Permission
