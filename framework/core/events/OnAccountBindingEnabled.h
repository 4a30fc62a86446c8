#pragma once
#include <map>
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A social-app binding service is available: its name and its localised texts.
class OnAccountBindingEnabled : public QZBaseEventBase<std::string, std::map<std::string, std::string>> {};

}  // namespace QZ::Base::EventAggregator
