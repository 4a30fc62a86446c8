#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/serial/Utf.h"
#include "framework/language/QZBaseLanguageFileParser.h"

using QZ::Base::Language::Services::QZBaseLanguageFileParser;

// Any text parses; from a file that is UTF-8 every key and translation is UTF-8 too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  QZBaseLanguageFileParser::Table table;
  QZBaseLanguageFileParser::Parse(text, table);
  if (!engine::Utf::IsValidUtf8(text)) return 0;
  for (const auto& [key, translation] : table) {
    if (!engine::Utf::IsValidUtf8(key) || !engine::Utf::IsValidUtf8(translation)) __builtin_trap();
  }
  return 0;
}
