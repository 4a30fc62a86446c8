#pragma once
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace engine {
class Button;
}

namespace QZ::Base::EventAggregator {

// A service adds its own, unwrapped button to the secondary list: service id, sort order and the button.
class OnCustomSecondaryServiceInitialized : public QZBaseEventBase<std::string, int, engine::Button*> {};

}  // namespace QZ::Base::EventAggregator
