#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A parent-centre service opened: its service id.
class OnServiceOpened : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
