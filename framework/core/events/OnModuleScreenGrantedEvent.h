#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The registry gave the screen to a module: its module key.
class OnModuleScreenGrantedEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
