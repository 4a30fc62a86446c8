#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The registry refused the screen to a module: its module key.
class OnModuleScreenDeniedEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
