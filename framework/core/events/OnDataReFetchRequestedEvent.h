#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A module asks for the back-end data to be fetched again.
class OnDataReFetchRequestedEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
