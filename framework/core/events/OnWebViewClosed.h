#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The in-app web view closed: the address it was opened with.
class OnWebViewClosed : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
