#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A module is loaded and initialised: its module key.
class OnModuleInitializedEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
