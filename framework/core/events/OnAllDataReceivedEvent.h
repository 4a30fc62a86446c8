#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// Every part of the fetched data has been handed out.
class OnAllDataReceivedEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
