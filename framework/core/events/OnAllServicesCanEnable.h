#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The parent centre is loaded.
class OnAllServicesCanEnable : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
