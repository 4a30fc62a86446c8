/*
 * Forwards both questions to the framework's data service address code, so the rule and the log
 * form are kept in one place.
 */
#include "modules/analytics/QZAnalyticsAddress.h"

#include "framework/core/deploy/DataServiceAddress.h"

namespace QZ::Analytics {

bool QZAnalyticsAddress::PassesRequestRule(std::string_view address, std::string& error) {
  return Deploy::DataServiceAddress::Check(address, error);
}

std::string QZAnalyticsAddress::ForLog(std::string_view address) { return Deploy::DataServiceAddress::ForLog(address); }

}  // namespace QZ::Analytics
