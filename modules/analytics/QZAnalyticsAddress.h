#pragma once
#include <string>
#include <string_view>

namespace QZ::Analytics {

// Where the module may send data: over https:// with the peer verified, or plain http:// to 127.0.0.1
// alone, where the tests run their services.
class QZAnalyticsAddress {
 public:
  // True when `address` may be used; otherwise `error` says why, without the address's query.
  static bool PassesRequestRule(std::string_view address, std::string& error);
  // The address without its query and fragment, which can carry tokens.
  static std::string ForLog(std::string_view address);
};

}  // namespace QZ::Analytics
