#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A module asks for the screen: its module key.
class OnModuleScreenRequestEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
