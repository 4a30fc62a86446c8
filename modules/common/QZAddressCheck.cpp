/*
 * Decides whether an address may be requested or opened, leaving the request rule to
 * RequestAddressRule and adding store addresses for the browser; the two Check methods give the
 * same answers with a warning on refusal.
 */
#include "modules/common/QZAddressCheck.h"

#include "framework/core/deploy/RequestAddressRule.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Modules {
namespace {

using Deploy::RequestAddressRule;

constexpr std::string_view kStore = "market://";

}  // namespace

bool QZAddressCheck::IsRequestAllowed(std::string_view address) { return RequestAddressRule::Allows(address); }

bool QZAddressCheck::IsBrowserAllowed(std::string_view address) {
  if (RequestAddressRule::IsSecureWithHost(address)) return true;
  return RequestAddressRule::IsPrintable(address) && RequestAddressRule::StartsWithNoCase(address, kStore) &&
         address.size() > kStore.size();
}

bool QZAddressCheck::CheckRequest(std::string_view address, const std::string& logTag) {
  if (IsRequestAllowed(address)) return true;
  QZLogger::LogWarning(logTag, "A request address was refused: only https:// is allowed (http:// only on 127.0.0.1).");
  return false;
}

bool QZAddressCheck::CheckBrowser(std::string_view address, const std::string& logTag) {
  if (IsBrowserAllowed(address)) return true;
  QZLogger::LogWarning(logTag, "An address to open was refused: only https:// or a market:// store address is allowed.");
  return false;
}

}  // namespace QZ::Modules
