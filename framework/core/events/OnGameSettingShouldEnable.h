#pragma once
#include "framework/core/QZBaseEventBase.h"
#include "framework/core/QZGameSettingsProxySetting.h"

namespace QZ::Base::GameSettings {

// Asks the game-settings module to switch a setting on.
class OnGameSettingShouldEnable : public EventAggregator::QZBaseEventBase<QZGameSettingsProxySetting> {};

}  // namespace QZ::Base::GameSettings
