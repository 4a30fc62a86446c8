#pragma once
#include <string>
#include <string_view>

namespace QZ::Deploy {

// Where the framework and its modules may send a request: https:// to a named host (the engine's
// requests always verify the peer's certificate and name), or plain http:// to 127.0.0.1 alone, where
// the tests run services of their own. An address that holds a space or a control character is
// refused whatever its scheme, so nothing can smuggle a second line into a request.
class RequestAddressRule {
 public:
  enum class Verdict { Allowed, Malformed, NoHost, Refused };

  static Verdict Check(std::string_view address);
  static bool Allows(std::string_view address) { return Check(address) == Verdict::Allowed; }

  // https:// with a host: the request rule without its loopback exception.
  static bool IsSecureWithHost(std::string_view address);
  // Neither empty nor holding a space or a control character.
  static bool IsPrintable(std::string_view address);
  static bool StartsWithNoCase(std::string_view text, std::string_view prefix);

  // The address as logs and errors show it: without its query and fragment, which can carry tokens.
  static std::string ForLog(std::string_view address);
};

}  // namespace QZ::Deploy
