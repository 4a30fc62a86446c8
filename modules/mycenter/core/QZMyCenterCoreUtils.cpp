/*
 * Offers stateless helpers for layout and for addresses. OriginOf reduces an address to a
 * normalised origin, so that two spellings of the same origin compare equal as strings.
 */
#include "modules/mycenter/core/QZMyCenterCoreUtils.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransform.h"
#include "framework/core/deploy/RequestAddressRule.h"

namespace QZ::MyCenter::Core {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

void QZMyCenterCoreUtils::IgnoreSafeAreaHeightForRect(engine::RectTransform* rect, float anchorMin, float) {
  if (!rect) return;
  const engine::Vector2 current = rect->AnchorMin();
  rect->SetAnchorMin(engine::Vector2(current.x, anchorMin));
}

std::string QZMyCenterCoreUtils::OriginOf(std::string_view address) {
  const size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return {};
  const std::string scheme = Lower(address.substr(0, schemeEnd));
  std::string_view rest = address.substr(schemeEnd + 3);
  // Path, query and fragment go first, so that an '@' or ':' inside them is not taken for
  // credentials or a port. From "User@Host:8080/a" this leaves "User@Host:8080", which then
  // becomes "Host" and "8080".
  rest = rest.substr(0, rest.find_first_of("/?#\\"));
  // Credentials before the host say nothing about where the page comes from.
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  std::string_view host = rest;
  std::string port;
  // A ']' after the last colon means that the colon belongs to a bracketed IPv6 host, so no port
  // is split off.
  if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos && rest.find(']', colon) == std::string_view::npos) {
    host = rest.substr(0, colon);
    port = std::string(rest.substr(colon + 1));
  }
  if (host.empty()) return {};
  // A trailing colon with no digits also ends up here; schemes other than these two stay without a
  // port.
  if (port.empty()) {
    if (scheme == "https") port = "443";
    else if (scheme == "http") port = "80";
  }
  return scheme + "://" + Lower(host) + (port.empty() ? "" : ":" + port);
}

std::string QZMyCenterCoreUtils::WithoutQuery(std::string_view address) {
  return Deploy::RequestAddressRule::ForLog(address);
}

}  // namespace QZ::MyCenter::Core
