#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The social app needed for binding is not installed: binding service name.
class OnAccountBindingSDKNotInstalled : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
