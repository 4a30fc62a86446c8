/*
 * Answers every iOS version query with false, whatever is passed.
 */
#include "framework/core/QZBaseVersionChecker.h"

namespace QZ::Base {

bool QZBaseVersionChecker::IsEqualOrHigheriOSVersionThan(const std::string& /*version*/) { return false; }

}  // namespace QZ::Base
