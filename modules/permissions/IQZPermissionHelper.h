#pragma once
#include <string>

#include "framework/core/Callback.h"

namespace QZ::Permission {

// The platform side of the permission wrapper. Results of a request arrive later, through the two
// callbacks, with the permission's name.
class IQZPermissionHelper {
 public:
  using NameCallback = QZ::Base::Callback<std::string>;

  virtual ~IQZPermissionHelper() = default;
  virtual void AddOnAuthorized(NameCallback callback) = 0;
  virtual void RemoveOnAuthorized(const NameCallback& callback) = 0;
  virtual void AddOnDenied(NameCallback callback) = 0;
  virtual void RemoveOnDenied(const NameCallback& callback) = 0;
  virtual void ShowAppSettings() = 0;
  virtual bool HasPermission(const std::string& name) = 0;
  virtual void RequestPermission(const std::string& name) = 0;
  virtual bool CanRequestPermission(const std::string& name) = 0;
};

}  // namespace QZ::Permission
