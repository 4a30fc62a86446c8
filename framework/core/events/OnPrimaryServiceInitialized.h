#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace engine {
class Button;
}

namespace QZ::Base::EventAggregator {

// A service adds an entry to the parent centre's primary list: service id, sort order and its ready button.
class OnPrimaryServiceInitialized : public QZBaseEventBase<std::string, int, engine::Button*> {};

}  // namespace QZ::Base::EventAggregator
