#pragma once
#include <string>
#include <string_view>

namespace QZ::Deploy {

// The data service is reached over https:// only. Plain http:// is let through for 127.0.0.1 alone,
// where the tests run a service of their own; every other address is refused, as is one that names
// no host or holds a space or a control character.
class DataServiceAddress {
 public:
  // True when `address` may be used; otherwise `error` says why, without the address's query.
  static bool Check(std::string_view address, std::string& error);

  // The address as logs and errors show it: without its query and fragment, which can carry tokens.
  static std::string ForLog(std::string_view address);
};

}  // namespace QZ::Deploy
