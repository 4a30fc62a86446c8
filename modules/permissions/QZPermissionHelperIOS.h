/*
 * Declares the iOS helper, which accepts a fixed set of permission names and keeps the listeners
 * for granted and denied requests. Create builds the helper and its callback object; that object's
 * events are then forwarded into the helper's own two actions, where the listeners sit.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Action.h"
#include "modules/permissions/IQZPermissionHelper.h"
#include "modules/permissions/QZPermissionCallBackIOS.h"

namespace QZ::Permission {

// The iOS helper. Its native half (asking the system, opening the settings page) lives outside the
// game; results come back as native messages to the persistent object "QZPermissionCallBackIOS".
class QZPermissionHelperIOS : public IQZPermissionHelper, public std::enable_shared_from_this<QZPermissionHelperIOS> {
 public:
  inline static const std::string IOSCallBackGameObjectName = "QZPermissionCallBackIOS";
  // This and the next name must match the methods that QZPermissionCallBackIOS registers in
  // Reflect.
  inline static const std::string IOSPermissionAuthorizedCallBackMethodName = "OnRequestPermissionAuthorizedIOS";
  inline static const std::string IOSPermissionDeniedCallBackMethodName = "OnRequestPermissionDeniedIOS";
  inline static const std::string Error_Tag = "QZPermission";
  inline static const std::string Error_InitializeFailed = "QZPermission initialize failed!";
  inline static const std::string Error_NotAnIOSPermission =
      "IOS platform don't have this permission! Please check the permission belongs to IOS platform!";

  // Made through Create, which builds the callback object.
  static std::shared_ptr<QZPermissionHelperIOS> Create();

  void AddOnAuthorized(NameCallback callback) override { OnAuthorized.Add(std::move(callback)); }
  void RemoveOnAuthorized(const NameCallback& callback) override { OnAuthorized.Remove(callback); }
  void AddOnDenied(NameCallback callback) override { OnDenied.Add(std::move(callback)); }
  void RemoveOnDenied(const NameCallback& callback) override { OnDenied.Remove(callback); }
  void ShowAppSettings() override;
  bool HasPermission(const std::string& name) override;
  void RequestPermission(const std::string& name) override;
  bool CanRequestPermission(const std::string& name) override;

  const std::vector<std::string>& IOSPermissions() const { return iosPermissions; }
  // Null when the callback component could not be added; Initialize then logs an error and no
  // results are forwarded.
  QZPermissionCallBackIOS* CallBack() const { return callBackIOS.Get(); }

 private:
  // Must run after a shared_ptr owns the helper, because it calls weak_from_this; from a
  // constructor that would give an empty pointer and every result would be dropped.
  void Initialize();
  bool IsIOSPermission(const std::string& name) const;

  // Filled by Initialize. A request for a name outside this list is logged as an error and goes no
  // further.
  std::vector<std::string> iosPermissions;
  engine::Ref<QZPermissionCallBackIOS> callBackIOS;
  QZ::Base::Action<std::string> OnAuthorized;
  QZ::Base::Action<std::string> OnDenied;
};

}  // namespace QZ::Permission
