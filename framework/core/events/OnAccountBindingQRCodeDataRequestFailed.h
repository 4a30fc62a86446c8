#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// No binding QR code could be had: binding service name.
class OnAccountBindingQRCodeDataRequestFailed : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
