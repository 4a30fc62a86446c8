#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The configuration forbids outgoing traffic, so no data is fetched.
class OnDataFetchNotAllowedEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
