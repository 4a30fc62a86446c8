#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The cross-promotion part of the fetched data, as JSON text.
class OnCPReceiveDataEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
