/*
 * Converts text between UTF-8, UTF-16 and code points, and checks or counts it, with ICU doing the
 * decoding. The two UTF-16 conversions fill a buffer of worst-case size in one call and then cut
 * it to the length ICU reports. The loops over UTF-8 bytes use ICU macros that move the index
 * themselves, which is why those loops never step it. No state is kept between calls.
 */
#include "engine/serial/Utf.h"

#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <climits>

namespace engine {
namespace {

// ICU takes int32_t lengths; larger texts are not something this engine meets.
int32_t IcuLength(std::size_t size) { return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size); }

}  // namespace

std::u16string Utf::ToUtf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  // Never more UTF-16 units than UTF-8 bytes, replacements included.
  std::u16string out(utf8.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), IcuLength(out.size()), &length, utf8.data(),
                       IcuLength(utf8.size()), ReplacementCharacter, nullptr, &status);
  // A result that fills the buffer to its last unit, as pure ASCII does, leaves a "not terminated"
  // warning in status. U_FAILURE ignores warnings, so that result is kept.
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
  if (utf16.empty()) return {};
  // At most three bytes per UTF-16 unit (a pair of units makes four bytes).
  std::string out(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), IcuLength(out.size()), &length, reinterpret_cast<const UChar*>(utf16.data()),
                     IcuLength(utf16.size()), ReplacementCharacter, nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::u32string Utf::ToUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const int32_t length = IcuLength(utf8.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT_OR_FFFD(bytes, i, length, c);
    out += static_cast<char32_t>(c);
  }
  return out;
}

std::string Utf::FromUtf32(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) {
    // U8_APPEND_UNSAFE checks nothing, so surrogates and values above 0x10FFFF must be swapped
    // first: 0xD800 comes out as EF BF BD.
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, valid ? static_cast<UChar32>(c) : static_cast<UChar32>(ReplacementCharacter));
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
  }
  return out;
}

bool Utf::IsValidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = IcuLength(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    // U8_NEXT reports ill-formed bytes as a negative value, so a genuine U+FFFD in the text is
    // still valid, and so is empty text.
    if (c < 0) return false;
  }
  return true;
}

std::size_t Utf::CodePointCount(std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const int32_t length = IcuLength(utf8.size());
  std::size_t count = 0;
  // An ill-formed sequence is stepped over as one unit: 61 E2 82 counts as 2.
  for (int32_t i = 0; i < length; ++count) U8_FWD_1(bytes, i, length);
  return count;
}

std::size_t Utf::CodePointCount(std::u16string_view utf16) {
  return static_cast<std::size_t>(
      u_countChar32(reinterpret_cast<const UChar*>(utf16.data()), IcuLength(utf16.size())));
}

}  // namespace engine
