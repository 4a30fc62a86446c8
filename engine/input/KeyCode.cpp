/*
 * Maps key names to KeyCode values and back through one table, built on first use and shared by
 * both directions. Each lookup scans from the front, so the first matching entry wins. Reading a
 * name ignores case, while the reverse gives the table's own spelling.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <utility>
#include <vector>

namespace engine {
namespace {

const std::vector<std::pair<std::string, KeyCode>>& Names() {
  static const std::vector<std::pair<std::string, KeyCode>> names = [] {
    std::vector<std::pair<std::string, KeyCode>> n = {
        {"None", KeyCode::None},           {"Backspace", KeyCode::Backspace},   {"Tab", KeyCode::Tab},
        {"Return", KeyCode::Return},       {"Escape", KeyCode::Escape},         {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},       {"UpArrow", KeyCode::UpArrow},       {"DownArrow", KeyCode::DownArrow},
        {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow}, {"Insert", KeyCode::Insert},
        {"Home", KeyCode::Home},           {"End", KeyCode::End},               {"PageUp", KeyCode::PageUp},
        {"PageDown", KeyCode::PageDown},   {"RightShift", KeyCode::RightShift}, {"LeftShift", KeyCode::LeftShift},
        {"RightControl", KeyCode::RightControl}, {"LeftControl", KeyCode::LeftControl},
        {"RightAlt", KeyCode::RightAlt},   {"LeftAlt", KeyCode::LeftAlt},       {"Mouse0", KeyCode::Mouse0},
        {"Mouse1", KeyCode::Mouse1},       {"Mouse2", KeyCode::Mouse2},
    };
    // The three runs derive their codes by offset: i = 5 gives "Alpha5" with 53, "F" with 102 and
    // "F6" with 287.
    for (int i = 0; i < 10; ++i) n.emplace_back("Alpha" + std::to_string(i), static_cast<KeyCode>(48 + i));
    for (int i = 0; i < 26; ++i) n.emplace_back(std::string(1, static_cast<char>('A' + i)), static_cast<KeyCode>(97 + i));
    for (int i = 0; i < 12; ++i) n.emplace_back("F" + std::to_string(i + 1), static_cast<KeyCode>(282 + i));
    return n;
  }();
  return names;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

// `key` is written only on a match. A digit key needs its full name: "Alpha5" reads, "5" does not.
bool ParseKeyCode(std::string_view name, KeyCode& key) {
  for (const auto& [text, code] : Names()) {
    if (SameIgnoringCase(text, name)) {
      key = code;
      return true;
    }
  }
  return false;
}

std::string KeyCodeName(KeyCode key) {
  for (const auto& [text, code] : Names()) {
    if (code == key) return text;
  }
  // A code without an entry comes out as decimal digits, which ParseKeyCode does not read back.
  return std::to_string(static_cast<int>(key));
}

}  // namespace engine
