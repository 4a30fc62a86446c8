#pragma once
#include <map>
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A page sent a message: the raw message, its path and its arguments.
class OnWebViewMessageReceived : public QZBaseEventBase<std::string, std::string, std::map<std::string, std::string>> {};

}  // namespace QZ::Base::EventAggregator
