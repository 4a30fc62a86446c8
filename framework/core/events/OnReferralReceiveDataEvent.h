#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// The referral part of the fetched data, as JSON text.
class OnReferralReceiveDataEvent : public QZBaseEventBase<std::string> {};

}  // namespace QZ::Base::EventAggregator
