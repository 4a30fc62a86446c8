#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The update-alert part of the fetched data, as JSON text.
class OnUpdaterReceiveDataEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
