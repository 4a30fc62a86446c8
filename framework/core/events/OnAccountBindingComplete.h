#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A binding attempt ended: binding service name and whether it succeeded.
class OnAccountBindingComplete : public QZBaseEventBase<std::string, bool> {};

}  // namespace QZ::Base::EventAggregator
