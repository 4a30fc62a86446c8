#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The binding state is known: binding service name and whether an account is bound.
class OnAccountBindingStatusUpdated : public QZBaseEventBase<std::string, bool> {};

}  // namespace QZ::Base::EventAggregator
