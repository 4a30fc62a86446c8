/*
 * Escapes and unescapes text one byte at a time. The three escape methods share EscapeExcept and
 * differ only in which bytes they keep and how a space is written.
 */
#include "engine/net/UrlEscape.h"

namespace engine {
namespace {

bool IsAlphaNumeric(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsUnreserved(unsigned char c) { return IsAlphaNumeric(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

bool IsReserved(unsigned char c) {
  constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";
  return reserved.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsFormSafe(unsigned char c) { return IsAlphaNumeric(c) || c == '-' || c == '_' || c == '.' || c == '*'; }

void AppendEscaped(std::string& out, unsigned char c) {
  constexpr char hex[] = "0123456789ABCDEF";
  out += '%';
  // High half first: byte 0xC3 gives "%C3", so a two-byte UTF-8 letter becomes two escapes.
  out += hex[c >> 4];
  out += hex[c & 0x0F];
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

template <typename Keep>
std::string EscapeExcept(std::string_view text, Keep keep, bool spaceAsPlus) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Without the cast, a byte above 0x7F could be negative and index outside the hex digits.
    const auto c = static_cast<unsigned char>(ch);
    if (keep(c)) {
      out += ch;
    } else if (c == ' ' && spaceAsPlus) {
      out += '+';
    } else {
      AppendEscaped(out, c);
    }
  }
  return out;
}

}  // namespace

std::string UrlEscape::Escape(std::string_view text) { return EscapeExcept(text, IsFormSafe, true); }

std::string UrlEscape::EscapeDataString(std::string_view text) { return EscapeExcept(text, IsUnreserved, false); }

// "%" is in neither kept set, so text that is already escaped is escaped again: "%20" becomes
// "%2520".
std::string UrlEscape::EscapeUri(std::string_view text) {
  return EscapeExcept(text, [](unsigned char c) { return IsUnreserved(c) || IsReserved(c); }, false);
}

// Also undoes EscapeDataString, which writes "+" as "%2B", but not EscapeUri, whose kept "+" would
// come back as a space.
std::string UrlEscape::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
      continue;
    }
    if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. Decoded bytes are not scanned again, so "%2541"
      // ends as "%41".
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace engine
