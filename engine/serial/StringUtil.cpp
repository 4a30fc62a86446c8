/*
 * Compares, maps, trims, splits and replaces UTF-8 text. The case-insensitive calls and the case
 * mappings first test whether the text is pure ASCII and then work on bytes; other text is
 * converted through Utf and handled by ICU. Trimming, splitting and replacing stay on bytes, which
 * suits UTF-8 because no byte of a multi-byte character is below 0x80. StartsWith and EndsWith cut
 * a piece of the text and pass it to the equality functions.
 */
#include "engine/serial/StringUtil.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>

#include "engine/serial/Utf.h"

namespace engine {
namespace {

// Unlike std::tolower this ignores the C locale, and it leaves bytes from 0x80 up alone.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int Sign(int value) { return (value > 0) - (value < 0); }

// One code point in, one out: a character whose upper case needs two letters, such as "ß", cannot
// expand here and stays as it is.
template <typename MapCodePoint>
std::string MapEach(std::string_view text, MapCodePoint map) {
  std::u32string codePoints = Utf::ToUtf32(text);
  for (auto& c : codePoints) c = static_cast<char32_t>(map(static_cast<UChar32>(c)));
  return Utf::FromUtf32(codePoints);
}

}  // namespace

bool StringUtil::EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  // ASCII folding keeps the length, so texts of different sizes are rejected without looking at
  // their bytes.
  return a.size() == b.size() && CompareIgnoreCaseAscii(a, b) == 0;
}

int StringUtil::CompareIgnoreCaseAscii(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first: "ab" before "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StringUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

int StringUtil::CompareIgnoreCase(std::string_view a, std::string_view b) {
  // For ASCII, Unicode folding changes only A-Z, so the shortcut gives the same order.
  if (IsAscii(a) && IsAscii(b)) return CompareIgnoreCaseAscii(a, b);
  const std::u16string x = Utf::ToUtf16(a);
  const std::u16string y = Utf::ToUtf16(b);
  UErrorCode status = U_ZERO_ERROR;
  // Without the code point order flag, surrogates would put U+1F600 before U+FF01, unlike the
  // order of their code points.
  const int result = u_strCaseCompare(x.data(), static_cast<int32_t>(x.size()), y.data(), static_cast<int32_t>(y.size()),
                                      U_FOLD_CASE_DEFAULT | U_COMPARE_CODE_POINT_ORDER, &status);
  // If ICU fails, the order falls back to a plain, case-sensitive byte comparison.
  if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return Sign(result);
}

std::string StringUtil::ToLower(std::string_view text) {
  if (IsAscii(text)) {
    std::string out(text);
    for (auto& c : out) c = LowerAscii(c);
    return out;
  }
  return MapEach(text, [](UChar32 c) { return u_tolower(c); });
}

std::string StringUtil::ToUpper(std::string_view text) {
  if (IsAscii(text)) {
    std::string out(text);
    for (auto& c : out) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
  }
  return MapEach(text, [](UChar32 c) { return u_toupper(c); });
}

std::string StringUtil::Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string StringUtil::TrimStart(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string StringUtil::TrimEnd(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::vector<std::string> StringUtil::Split(std::string_view text, char separator, bool removeEmpty) {
  return Split(text, std::string_view(&separator, 1), removeEmpty);
}

// "a,,b" gives "a", "" and "b", or "a" and "b" with removeEmpty. Empty text gives one empty part,
// or none with removeEmpty.
std::vector<std::string> StringUtil::Split(std::string_view text, std::string_view separator, bool removeEmpty) {
  std::vector<std::string> parts;
  auto add = [&](std::string_view part) {
    if (!removeEmpty || !part.empty()) parts.emplace_back(part);
  };
  // An empty separator is found at every position without moving `start`, so the loop below would
  // never end.
  if (separator.empty()) {
    add(text);
    return parts;
  }
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;) {
    add(text.substr(start, found - start));
    start = found + separator.size();
  }
  add(text.substr(start));
  return parts;
}

bool StringUtil::StartsWith(std::string_view text, std::string_view prefix, bool ignoreCase) {
  if (!ignoreCase) return text.starts_with(prefix);
  if (IsAscii(text) && IsAscii(prefix)) {
    return text.size() >= prefix.size() && EqualsIgnoreCaseAscii(text.substr(0, prefix.size()), prefix);
  }
  // Folding can change lengths, so compare whole code points from the front.
  const std::u32string whole = Utf::ToUtf32(text);
  const std::size_t count = Utf::CodePointCount(prefix);
  if (whole.size() < count) return false;
  return EqualsIgnoreCase(Utf::FromUtf32(std::u32string_view(whole).substr(0, count)), prefix);
}

bool StringUtil::EndsWith(std::string_view text, std::string_view suffix, bool ignoreCase) {
  if (!ignoreCase) return text.ends_with(suffix);
  if (IsAscii(text) && IsAscii(suffix)) {
    // The size test has to come first: with a longer suffix the unsigned subtraction would wrap
    // and substr would throw.
    return text.size() >= suffix.size() && EqualsIgnoreCaseAscii(text.substr(text.size() - suffix.size()), suffix);
  }
  const std::u32string whole = Utf::ToUtf32(text);
  const std::size_t count = Utf::CodePointCount(suffix);
  if (whole.size() < count) return false;
  // Counts back from the end in code points, so the cut never falls inside a character.
  return EqualsIgnoreCase(Utf::FromUtf32(std::u32string_view(whole).substr(whole.size() - count)), suffix);
}

std::string StringUtil::Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match forever without advancing.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;) {
    out.append(text.substr(start, found - start));
    out.append(to);
    // Moves past the match in the source text, so "aaa" with "aa" replaced by "b" gives "ba".
    start = found + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace engine
