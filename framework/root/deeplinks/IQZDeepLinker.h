#pragma once
#include <string>
#include <vector>

#include "framework/core/QZBaseImplementer.h"

namespace QZ::Base::DeepLinks {

// One feature a deep link can open, by its access-point name.
class IQZDeepLinker {
 public:
  virtual ~IQZDeepLinker() = default;
  virtual const std::string& AccessPoint() const = 0;
  virtual void OnAccessPointTriggered() = 0;

  // The access points in declaration order.
  static std::vector<QZBaseImplementer<IQZDeepLinker>> DeclaredImplementers();
};

// The one access point the framework ships, for trying links out.
class QZDeepLinkerTestAccessPoint : public IQZDeepLinker {
 public:
  QZDeepLinkerTestAccessPoint() : accessPoint(_accesspoint) {}
  const std::string& AccessPoint() const override { return accessPoint; }
  void OnAccessPointTriggered() override;

 private:
  std::string _accesspoint = "TestAccessPoint";
  std::string accessPoint;
};

}  // namespace QZ::Base::DeepLinks
