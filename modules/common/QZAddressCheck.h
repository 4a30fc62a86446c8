#pragma once
#include <string>
#include <string_view>

namespace QZ::Modules {

// The two address rules every module and the account module keep to. The request rule is the
// framework's (QZ::Deploy::RequestAddressRule): https://, whose certificate the engine always
// verifies, or plain http:// to 127.0.0.1 alone for the tests' loopback servers. The browser rule is
// for addresses handed to the system to open: https:// or a market:// store address, nothing else,
// so fetched data can never make the device run a script or open a local file.
class QZAddressCheck {
 public:
  inline static const std::string LogTag = "<color=white>QZAddressCheck</color>";

  static bool IsRequestAllowed(std::string_view address);
  static bool IsBrowserAllowed(std::string_view address);

  // The same, with a refusal logged under `logTag`. The address itself is never logged: it may carry
  // a token or a parent's details.
  static bool CheckRequest(std::string_view address, const std::string& logTag = LogTag);
  static bool CheckBrowser(std::string_view address, const std::string& logTag = LogTag);
};

}  // namespace QZ::Modules
