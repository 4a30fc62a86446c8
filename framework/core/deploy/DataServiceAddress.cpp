#include "framework/core/deploy/DataServiceAddress.h"

#include "framework/core/deploy/RequestAddressRule.h"

namespace QZ::Deploy {

std::string DataServiceAddress::ForLog(std::string_view address) { return RequestAddressRule::ForLog(address); }

bool DataServiceAddress::Check(std::string_view address, std::string& error) {
  error.clear();
  const std::string shown = "\"" + ForLog(address) + "\"";
  switch (RequestAddressRule::Check(address)) {
    case RequestAddressRule::Verdict::Allowed: return true;
    case RequestAddressRule::Verdict::Malformed:
      error = "the data-service address is empty or holds a space or a control character";
      return false;
    case RequestAddressRule::Verdict::NoHost:
      error = "the data-service address " + shown + " names no host";
      return false;
    case RequestAddressRule::Verdict::Refused: break;
  }
  error = "the data-service address " + shown + " is refused: the data service is reached over https:// only " +
          "(http:// only on 127.0.0.1)";
  return false;
}

}  // namespace QZ::Deploy
