#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The in-app web view is showing: the address it was opened with.
class OnWebViewShown : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
