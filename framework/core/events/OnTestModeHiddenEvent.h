#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The test-mode panel was closed.
class OnTestModeHiddenEvent : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
