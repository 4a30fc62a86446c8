#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The account module asks to unbind an account: binding service name and token.
class OnAccountUnBindingRequested : public QZBaseEventBase<std::string, std::string> {};

}  // namespace QZ::Base::EventAggregator
