#pragma once
#include <string>

namespace QZ::Base {

// Filled at run time from the platform's advertising-identifier answer; never read from the resource.
struct DeviceInformationData {
  std::string advertisingIdentifier;
  // Tracking allowed.
  bool advertisingIdentifierEnabled = false;
};

}  // namespace QZ::Base
