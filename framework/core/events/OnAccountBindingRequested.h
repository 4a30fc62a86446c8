#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The account module asks to bind an account: binding service name and token.
class OnAccountBindingRequested : public QZBaseEventBase<std::string, std::string> {};

}  // namespace QZ::Base::EventAggregator
