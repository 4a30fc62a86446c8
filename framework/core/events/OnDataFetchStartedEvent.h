#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The back-end data fetch has started.
class OnDataFetchStartedEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
