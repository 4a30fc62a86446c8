/*
 * Judges request addresses as text, without resolving or contacting the host. Check rules out
 * unprintable text first, then looks at the scheme, and last at the host and port cut out by
 * Authority.
 */
#include "framework/core/deploy/RequestAddressRule.h"

#include <algorithm>
#include <cctype>

namespace QZ::Deploy {
namespace {

constexpr std::string_view kSecure = "https://";
constexpr std::string_view kPlain = "http://";
constexpr std::string_view kLoopback = "127.0.0.1";

// Host and port: what follows the scheme up to the path, query or fragment.
std::string_view Authority(std::string_view address, std::string_view scheme) {
  const std::string_view rest = address.substr(scheme.size());
  return rest.substr(0, rest.find_first_of("/?#"));
}

bool IsLoopbackAuthority(std::string_view authority) {
  if (!authority.starts_with(kLoopback)) return false;
  const std::string_view rest = authority.substr(kLoopback.size());
  // Must come before substr(1) and front(), which need at least one character.
  if (rest.empty()) return true;
  const std::string_view port = rest.substr(1);
  return rest.front() == ':' && !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool RequestAddressRule::StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool RequestAddressRule::IsPrintable(std::string_view address) {
  return !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so non-ASCII UTF-8 text is accepted.
    return byte > 0x20 && byte != 0x7f;
  });
}

RequestAddressRule::Verdict RequestAddressRule::Check(std::string_view address) {
  if (!IsPrintable(address)) return Verdict::Malformed;
  if (StartsWithNoCase(address, kSecure)) return Authority(address, kSecure).empty() ? Verdict::NoHost : Verdict::Allowed;
  if (StartsWithNoCase(address, kPlain) && IsLoopbackAuthority(Authority(address, kPlain))) return Verdict::Allowed;
  return Verdict::Refused;
}

bool RequestAddressRule::IsSecureWithHost(std::string_view address) {
  return IsPrintable(address) && StartsWithNoCase(address, kSecure) && !Authority(address, kSecure).empty();
}

std::string RequestAddressRule::ForLog(std::string_view address) {
  return std::string(address.substr(0, address.find_first_of("?#")));
}

}  // namespace QZ::Deploy
