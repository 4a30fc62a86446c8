#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The subscription part of the fetched data, as JSON text.
class OnSubscriptionReceiveDataEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
