#pragma once
#include <string>

namespace QZ::Base {

class QZBaseVersionChecker {
 public:
  // Whether the device runs at least that iOS version. The operating system's version is not known
  // to this program on any platform, so the answer is always false, as it is off iOS.
  static bool IsEqualOrHigheriOSVersionThan(const std::string& version);
};

}  // namespace QZ::Base
