#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// An unbinding attempt ended: binding service name and whether it succeeded.
class OnAccountUnBindingComplete : public QZBaseEventBase<std::string, bool> {};

}  // namespace QZ::Base::EventAggregator
