#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The parent cancelled a binding: binding service name.
class OnAccountBindingCanceled : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
