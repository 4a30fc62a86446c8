#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Conversions between UTF-8, UTF-16 and code points. Ill-formed input (stray
// continuation bytes, overlong forms, encoded surrogates, lone surrogates) is
// replaced by U+FFFD, one per maximal ill-formed subsequence, never passed on.
class Utf {
 public:
  static constexpr char32_t ReplacementCharacter = 0xFFFD;

  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);
  static std::u32string ToUtf32(std::string_view utf8);
  static std::string FromUtf32(std::u32string_view codePoints);

  static bool IsValidUtf8(std::string_view text);
  // Counted as ToUtf32 would decode them.
  static std::size_t CodePointCount(std::string_view utf8);
  static std::size_t CodePointCount(std::u16string_view utf16);
};

}  // namespace engine
