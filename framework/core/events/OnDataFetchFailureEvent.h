#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The back-end data fetch failed.
class OnDataFetchFailureEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
