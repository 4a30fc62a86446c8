#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// Test mode was switched: whether it is now enabled.
class OnTestModeToggledEvent : public QZBaseEventBase<bool> {};

}  // namespace QZ::Base::EventAggregator
