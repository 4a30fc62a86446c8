#pragma once
#include <string>
#include <string_view>

namespace engine {

// URL escaping on UTF-8 text, byte by byte. Escapes are "%" and two capital hex digits.
class UrlEscape {
 public:
  // Form escaping (application/x-www-form-urlencoded): letters, digits and "-_.*" stay,
  // a space becomes "+", every other byte is escaped.
  static std::string Escape(std::string_view text);

  // The inverse of Escape: "+" becomes a space and "%XX" (either case) its byte.
  // A "%" not followed by two hex digits stays as it is.
  static std::string Unescape(std::string_view text);

  // Escaping for one component: only the unreserved "A-Z a-z 0-9 -_.~" stay; a space becomes "%20".
  static std::string EscapeDataString(std::string_view text);

  // Escaping of a whole URI: unreserved and reserved characters (":/?#[]@!$&'()*+,;=") stay,
  // so separators keep their meaning; spaces, "%", non-ASCII bytes and other characters that
  // may not stand in a URI are escaped.
  static std::string EscapeUri(std::string_view text);
};

}  // namespace engine
