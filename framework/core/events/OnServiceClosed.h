#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A parent-centre service closed: its service id.
class OnServiceClosed : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
