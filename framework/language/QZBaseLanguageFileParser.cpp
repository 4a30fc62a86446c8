/*
 * Turns the text of a language file into entries of a translation table. Parse cuts the text into
 * lines, pairs a key line with the line right after it, strips the prefix and closing quote
 * through Remainder, and sends the translation, but not the key, through Unescaper. Lines and
 * remainders are views into the caller's text, so that text must stay alive during the call; the
 * table receives copies.
 */
#include "framework/language/QZBaseLanguageFileParser.h"

#include <cctype>
#include <optional>
#include <vector>

#include "engine/serial/Utf.h"

namespace QZ::Base::Language::Services {
namespace {

// A \n, a \r or a \r\n pair ends one line, so "a\r\nb" gives "a" and "b". Empty lines in between
// are kept, which matters because Parse looks at the very next line. A break at the end adds no
// empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Checks the characters but not how many there are: an empty view gives 0, so EmitCode tests the
// length itself. "1F" gives 1 * 16 + 15 = 31.
std::optional<char32_t> Hex(std::string_view digits) {
  char32_t value = 0;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
  }
  return value;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::optional<char> ControlEscape(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'f': return '\f';
    case 'v': return '\v';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'e': return '\x1b';
    default: return std::nullopt;
  }
}

// A code given by an escape, as UTF-8; a UTF-16 pair of \u escapes makes one code point.
class Unescaper {
 public:
  explicit Unescaper(std::string_view text) : text_(text) {}

  std::string Run() {
    while (pos_ < text_.size()) {
      // A backslash in the last position has nothing to escape and is copied like any other
      // character. Escape may therefore rely on a character after the backslash.
      if (text_[pos_] != '\\' || pos_ + 1 >= text_.size()) {
        FlushPending();
        out_ += text_[pos_++];
        continue;
      }
      Escape();
    }
    FlushPending();
    return out_;
  }

 private:
  void Escape() {
    const char c = text_[pos_ + 1];
    if (auto control = ControlEscape(c)) return Emit(*control, 2);
    if (c == 'x') return EmitCode(Hex(text_.substr(pos_ + 2, 2)), 2, 4);
    if (c == 'u') return EmitCode(Hex(text_.substr(pos_ + 2, 4)), 4, 6);
    if (c >= '0' && c <= '7') return EmitOctal();
    if (c == 'c' && pos_ + 2 < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_ + 2]))) {
      // Keeping the low five bits makes case irrelevant: 'A' (0x41) and 'a' (0x61) both give 1.
      return Emit(static_cast<char>(text_[pos_ + 2] & 0x1f), 3);
    }
    if (!IsWordCharacter(c)) return Emit(c, 2);
    // An escape that means nothing stays as it was written.
    Emit('\\', 1);
  }

  // `digits` is the count the escape must have, `length` the whole escape with backslash and
  // letter. When digits are bad or the text ends early, only the backslash is emitted and the rest
  // follows as plain text: "\x4" at the end stays "\x4".
  void EmitCode(std::optional<char32_t> code, size_t digits, size_t length) {
    if (!code || pos_ + 2 + digits > text_.size()) return Emit('\\', 1);
    pos_ += length;
    Code(*code);
  }

  // Reads one to three digits, starting with the one Escape has already seen: "\101" gives 1 * 64
  // + 0 * 8 + 1 = 65, the letter A.
  void EmitOctal() {
    size_t end = pos_ + 1;
    char32_t value = 0;
    while (end < text_.size() && end < pos_ + 4 && text_[end] >= '0' && text_[end] <= '7') {
      value = value * 8 + static_cast<char32_t>(text_[end] - '0');
      ++end;
    }
    pos_ = end;
    Code(value);
  }

  void Emit(char c, size_t consumed) {
    FlushPending();
    out_ += c;
    pos_ += consumed;
  }

  void Code(char32_t code) {
    if (code >= 0xD800 && code <= 0xDBFF) {
      FlushPending();
      pendingHigh_ = code;
      return;
    }
    if (code >= 0xDC00 && code <= 0xDFFF && pendingHigh_) {
      const char32_t joined = 0x10000 + ((*pendingHigh_ - 0xD800) << 10) + (code - 0xDC00);
      pendingHigh_.reset();
      out_ += engine::Utf::FromUtf32(std::u32string(1, joined));
      return;
    }
    FlushPending();
    out_ += engine::Utf::FromUtf32(std::u32string(1, code));
  }

  // A lone surrogate has no UTF-8 form; it becomes the replacement character.
  void FlushPending() {
    if (!pendingHigh_) return;
    pendingHigh_.reset();
    out_ += engine::Utf::FromUtf32(std::u32string(1, engine::Utf::ReplacementCharacter));
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string out_;
  // Set only between a high surrogate and the next output; whatever is written next must join it
  // or flush it first, or the order of the output would change.
  std::optional<char32_t> pendingHigh_;
};

}  // namespace

// The line must start with the prefix; Parse tests that before it calls.
std::string_view QZBaseLanguageFileParser::Remainder(std::string_view line, std::string_view prefix) {
  std::string_view rest = line.substr(prefix.size());
  // The last character is taken to be the closing quote. Where the quote is missing that character
  // can span several bytes: it goes whole, so a cut never leaves half of it behind.
  if (rest.empty()) return rest;
  size_t cut = rest.size() - 1;
  const auto continuation = [&](size_t at) { return (static_cast<unsigned char>(rest[at]) & 0xC0) == 0x80; };
  size_t lead = cut;
  while (lead > 0 && cut - lead < 3 && continuation(lead)) --lead;
  // If the text ends in the two bytes C3 A9, `lead` steps back to C3 and both go. Without a lead
  // byte in reach, just the last byte is cut.
  if (continuation(cut) && static_cast<unsigned char>(rest[lead]) >= 0xC0) cut = lead;
  rest.remove_suffix(rest.size() - cut);
  return rest;
}

void QZBaseLanguageFileParser::Parse(std::string_view text, Table& table) {
  const std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with(PrefixMsgId)) continue;
    const std::string key(Remainder(lines[i], PrefixMsgId));
    if (++i >= lines.size() || !lines[i].starts_with(PrefixMsgStr)) continue;
    std::string translation = Unescape(Remainder(lines[i], PrefixMsgStr));
    // The table is added to, not cleared, and an empty translation leaves an earlier one for the
    // same key in place.
    if (!translation.empty()) table[key] = std::move(translation);
  }
}

std::string QZBaseLanguageFileParser::Unescape(std::string_view text) { return Unescaper(text).Run(); }

}  // namespace QZ::Base::Language::Services
