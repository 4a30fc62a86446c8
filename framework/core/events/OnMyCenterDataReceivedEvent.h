#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The parent-centre part of the fetched data, as JSON text.
class OnMyCenterDataReceivedEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
