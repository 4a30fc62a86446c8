#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The social-app part of the fetched data, as JSON text.
class OnWeChatReceiveDataEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
