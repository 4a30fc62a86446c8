#include "engine/platform/WebViewMessage.h"

#include "engine/net/UrlEscape.h"

namespace engine {

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view raw) {
  const size_t separator = raw.find("://");
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;
  WebViewMessage message;
  message.rawMessage = std::string(raw);
  message.scheme = std::string(raw.substr(0, separator));
  std::string_view rest = raw.substr(separator + 3);
  // Without a '#', find gives npos and substr keeps the whole text; the cuts at '?', '&' and '='
  // rely on the same rule.
  rest = rest.substr(0, rest.find('#'));
  const size_t query = rest.find('?');
  std::string_view path = rest.substr(0, query);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  message.path = UrlEscape::Unescape(path);
  if (query == std::string_view::npos) return message;
  std::string_view args = rest.substr(query + 1);
  while (!args.empty()) {
    const size_t end = args.find('&');
    std::string_view pair = args.substr(0, end);
    args = end == std::string_view::npos ? std::string_view() : args.substr(end + 1);
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    std::string name = UrlEscape::Unescape(pair.substr(0, equals));
    std::string value = equals == std::string_view::npos ? std::string() : UrlEscape::Unescape(pair.substr(equals + 1));
    // A repeated name keeps its last value: "a=1&a=2&b" gives a = "2" and b = "".
    message.args[std::move(name)] = std::move(value);
  }
  return message;
}

}  // namespace engine
