#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A service asks to be taken out of the parent centre: its service id.
class OnServiceRemovalRequested : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
