#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The parent centre is unloaded; services tear down their entries.
class OnAllServicesDisabled : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
