#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The account module asks whether an account is bound: binding service name and token.
class OnAccountBindingStatusRequested : public QZBaseEventBase<std::string, std::string> {};

}  // namespace QZ::Base::EventAggregator
