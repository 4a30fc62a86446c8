#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The account module asks for a binding QR code: binding service name and token.
class OnAccountBindingQRCodeDataRequested : public QZBaseEventBase<std::string, std::string> {};

}  // namespace QZ::Base::EventAggregator
