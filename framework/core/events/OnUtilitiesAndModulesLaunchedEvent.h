#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// Every enabled module is launched.
class OnUtilitiesAndModulesLaunchedEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
