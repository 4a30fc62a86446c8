/*
 * Keeps pairs in a list and converts them to and from "a=1&b=2" text. Load and SetFromDictionary
 * both add through Set, which is what keeps each key unique.
 */
#include "framework/core/deploy/URLEncoder.h"

#include "engine/core/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/serial/StringUtil.h"

namespace QZ::Deploy {

void URLEncoder::Set(const std::string& key, const std::string& value) {
  for (auto& [existing, stored] : dictionary) {
    if (existing == key) {
      stored = value;
      return;
    }
  }
  dictionary.emplace_back(key, value);
}

bool URLEncoder::TryGetValue(const std::string& key, std::string& value) const {
  for (const auto& [existing, stored] : dictionary) {
    if (existing == key) {
      value = stored;
      return true;
    }
  }
  value.clear();
  return false;
}

bool URLEncoder::Load(const std::string& text) {
  if (text.empty()) return true;
  for (const std::string& piece : engine::StringUtil::Split(text, '&')) {
    const std::vector<std::string> parts = engine::StringUtil::Split(piece, '=');
    // "a=1=2" splits into three parts and fails. The clear below also drops pairs that were there
    // before this load.
    if (parts.size() != 2 || parts[0].empty()) {
      engine::Log::Error("Url encoded data malformed @ " + piece);
      dictionary.clear();
      return false;
    }
    // Unescaped only after splitting, so an escaped "&" or "=" inside a value does not cut it. The
    // key is kept as written.
    Set(parts[0], engine::UrlEscape::Unescape(parts[1]));
  }
  return true;
}

void URLEncoder::SetFromDictionary(const Dictionary& source) {
  dictionary.clear();
  for (const auto& [key, value] : source) Set(key, value);
}

std::string URLEncoder::ToString() {
  fileText.clear();
  for (const auto& [key, value] : dictionary) {
    if (!fileText.empty()) fileText += "&";
    fileText += key + "=" + engine::UrlEscape::Escape(value);
  }
  return fileText;
}

}  // namespace QZ::Deploy
