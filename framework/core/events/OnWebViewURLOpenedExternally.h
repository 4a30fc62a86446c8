#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The web view handed an address to the system browser.
class OnWebViewURLOpenedExternally : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
