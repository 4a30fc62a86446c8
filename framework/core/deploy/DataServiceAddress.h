#pragma once
#include <string>
#include <string_view>

namespace QZ::Deploy {

// The data service is reached under the framework's request rule (RequestAddressRule): https:// only,
// plain http:// for 127.0.0.1 alone; this class words the refusals for the player and the fetcher.
class DataServiceAddress {
 public:
  // True when `address` may be used; otherwise `error` says why, without the address's query.
  static bool Check(std::string_view address, std::string& error);

  // The address as logs and errors show it: without its query and fragment, which can carry tokens.
  static std::string ForLog(std::string_view address);
};

}  // namespace QZ::Deploy
