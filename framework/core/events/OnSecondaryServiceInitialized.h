#pragma once
#include <functional>
#include <string>

#include "framework/core/QZBaseEventBase.h"

namespace engine {
class RectTransform;
}

namespace QZ::Base::EventAggregator {

// A service adds an entry to the parent centre's secondary list: service id, sort order, the
// rectangle of the entry's content and the action its button runs.
class OnSecondaryServiceInitialized : public QZBaseEventBase<std::string, int, engine::RectTransform*, std::function<void()>> {};

}  // namespace QZ::Base::EventAggregator
