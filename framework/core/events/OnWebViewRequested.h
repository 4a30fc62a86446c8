#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// Somebody asks for a page in the in-app web view: its address.
class OnWebViewRequested : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
