#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A page's message to the game: an address of the web view's own scheme,
// "scheme://path?name=value&...", which the web view reports instead of loading.
struct WebViewMessage {
  std::string rawMessage;
  std::string scheme;
  std::string path;
  std::map<std::string, std::string> args;  // names and values unescaped

  // None when the text has no "scheme://" part.
  static std::optional<WebViewMessage> Parse(std::string_view raw);
};

}  // namespace engine
