#pragma once
#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The parent centre's full-screen overlay is hiding.
class OnServicesCanUnload : public QZBaseEventBase<> {};

}  // namespace QZ::Base::EventAggregator
