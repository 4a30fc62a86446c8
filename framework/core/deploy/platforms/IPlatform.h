#pragma once
#include <string>

namespace QZ::Base::Runtime::Platforms {

// A store platform a build targets. The markers are empty classes: the class itself is the value, so a lookup hands out a
// new instance and callers test its kind with Is<T>().
class IPlatform {
 public:
  virtual ~IPlatform() = default;

  // The class name with its namespace in dots, "QZ.Base.Runtime.Platforms.Amazon".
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

}  // namespace QZ::Base::Runtime::Platforms
