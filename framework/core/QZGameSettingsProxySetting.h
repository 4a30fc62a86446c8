#pragma once

namespace QZ::Base::GameSettings {

// The switches of the game-settings module; the numbers are stored.
enum class QZGameSettingsProxySetting { SFX = 0, Music = 1 };

}  // namespace QZ::Base::GameSettings
