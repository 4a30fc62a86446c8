#pragma once
#include <string>

namespace QZ::Deploy::BuildEnvironment {

// Where a build was made. The markers are empty classes: the class itself is the value, so a lookup hands out a
// new instance and callers test its kind with Is<T>().
class IBuildEnvironment {
 public:
  virtual ~IBuildEnvironment() = default;

  // The class name with its namespace in dots, "QZ.Deploy.BuildEnvironment.BatchMode".
  virtual std::string FullName() const = 0;
  // The class name alone, "BatchMode".
  std::string Name() const {
    const std::string full = FullName();
    return full.substr(full.rfind('.') + 1);
  }
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
};

}  // namespace QZ::Deploy::BuildEnvironment
