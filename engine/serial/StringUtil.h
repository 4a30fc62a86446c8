#pragma once
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Text helpers over UTF-8. "Ascii" variants fold A-Z only; the others use
// Unicode case folding (so "STRASSE" equals "straße"). ToLower/ToUpper map
// code point by code point with no locale rules (dotted I stays as it is).
class StringUtil {
 public:
  static bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);
  // Negative, zero or positive, comparing the texts folded to lower case byte by byte.
  static int CompareIgnoreCaseAscii(std::string_view a, std::string_view b);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  // Code point order of the case-folded texts: -1, 0 or 1.
  static int CompareIgnoreCase(std::string_view a, std::string_view b);

  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);

  // ASCII white space (space, \t, \n, \v, \f, \r).
  static std::string Trim(std::string_view text);
  static std::string TrimStart(std::string_view text);
  static std::string TrimEnd(std::string_view text);

  // An empty separator leaves the text whole.
  static std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
  static std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);

  template <std::ranges::input_range Range>
  static std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
      if (!first) out += separator;
      out += std::string_view(part);
      first = false;
    }
    return out;
  }

  static bool StartsWith(std::string_view text, std::string_view prefix, bool ignoreCase = false);
  static bool EndsWith(std::string_view text, std::string_view suffix, bool ignoreCase = false);
  // Every occurrence, left to right, without rescanning replaced text; an empty `from` changes nothing.
  static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

  // The value whose name matches the text (surrounding white space ignored).
  template <typename E>
  static std::optional<E> ParseEnum(std::string_view text, std::span<const std::pair<std::string_view, E>> table,
                                    bool ignoreCase = false) {
    const std::string trimmed = Trim(text);
    for (const auto& [name, value] : table) {
      if (ignoreCase ? EqualsIgnoreCase(name, trimmed) : name == trimmed) return value;
    }
    return std::nullopt;
  }

  // The first name the table gives the value.
  template <typename E>
  static std::optional<std::string_view> EnumName(
      E value, std::type_identity_t<std::span<const std::pair<std::string_view, E>>> table) {
    for (const auto& [name, entry] : table) {
      if (entry == value) return name;
    }
    return std::nullopt;
  }
};

}  // namespace engine
