#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A module came onto or left the screen: its module key and whether it is on screen.
class OnModuleOnScreenEvent : public QZBaseEventBase<std::string, bool> {};

}  // namespace QZ::Base::EventAggregator
