#pragma once
#include <string>

namespace QZ::Deploy {

// Base of the deploy markers (platforms, plans, environments). The markers are empty classes: the
// class itself is the value, so a lookup hands out a new instance and callers test its kind with Is<T>().
class DeployMarker {
 public:
  virtual ~DeployMarker() = default;

  // The class name with its namespace in dots, e.g. "QZ.Deploy.Plans.Amazon".
  virtual std::string FullName() const = 0;
  // The class name alone, "Amazon".
  std::string Name() const {
    const std::string full = FullName();
    return full.substr(full.rfind('.') + 1);
  }
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
};

}  // namespace QZ::Deploy
