/*
 * Turns text such as "a=1&b=2" into an ordered list of pairs and back. Load splits on '&', then on
 * '=', and unescapes the values; ToString joins the pairs again with escaped values. Keys are
 * neither escaped nor unescaped, so they must be free of '&' and '='. AddToFileText builds a
 * string of its own, apart from the pairs.
 */
#include "game/foundation/shell/URLEncodedData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/UrlEscape.h"

namespace farm {

namespace {

// Empty parts are kept and there is at least one part: "a=" gives "a" and "", and an empty text
// gives one empty part. Load therefore accepts an empty value but refuses an empty text.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

URLEncodedData::Dictionary::iterator URLEncodedData::Find(const std::string& key) {
  return std::find_if(dictionary.begin(), dictionary.end(), [&key](const auto& pair) { return pair.first == key; });
}

URLEncodedData::Dictionary::const_iterator URLEncodedData::Find(const std::string& key) const {
  return std::find_if(dictionary.begin(), dictionary.end(), [&key](const auto& pair) { return pair.first == key; });
}

void URLEncodedData::Set(const std::string& key, const std::string& value) {
  if (auto it = Find(key); it != dictionary.end()) {
    it->second = value;
    return;
  }
  dictionary.emplace_back(key, value);
}

bool URLEncodedData::TryGetValue(const std::string& key, std::string& value) const {
  auto it = Find(key);
  if (it == dictionary.end()) return false;
  value = it->second;
  return true;
}

bool URLEncodedData::Load(const std::string& data) {
  for (const std::string& part : Split(data, '&')) {
    const std::vector<std::string> pieces = Split(part, '=');
    // A repeated key is as malformed as a missing one: the pairs are a dictionary.
    if (pieces.size() != 2 || pieces[0].empty() || Find(pieces[0]) != dictionary.end()) {
      engine::Log::Error("Url encoded data malformed @ " + part);
      // Load appends to the pairs already held, so a failure drops those from before the call as
      // well.
      dictionary.clear();
      return false;
    }
    // Unescaping comes after both splits, so an escaped '&' or '=' inside a value is not taken for
    // a separator.
    dictionary.emplace_back(pieces[0], engine::UrlEscape::Unescape(pieces[1]));
  }
  return true;
}

void URLEncodedData::SetFromDictionary(const Dictionary& pairs) { dictionary = pairs; }

std::string URLEncodedData::ToString() const {
  std::string text;
  bool firstPair = true;
  for (const auto& [key, value] : dictionary) {
    if (!firstPair) text += "&";
    firstPair = false;
    text += key + "=" + engine::UrlEscape::EscapeDataString(value);
  }
  return text;
}

void URLEncodedData::AddToFileText(const std::string& key, const std::string& value) {
  if (!first) fileText += "&";
  first = false;
  fileText += key + "=" + engine::UrlEscape::EscapeDataString(value);
}

}  // namespace farm
