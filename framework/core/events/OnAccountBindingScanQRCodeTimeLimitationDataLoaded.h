#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// How often and how far apart to check a scanned QR code: binding service name, number
// of checks and the check interval.
class OnAccountBindingScanQRCodeTimeLimitationDataLoaded : public QZBaseEventBase<std::string, int, int> {};

}  // namespace QZ::Base::EventAggregator
