#pragma once
#include <string>

#include "framework/core/QZGameSettingsProxySetting.h"

namespace QZ::GameSettings {

// The two switches every game has; values match the framework's proxy setting one for one.
enum class QZCoreGameSettingType { SFX = 0, Music = 1 };

// "SFX" or "Music": also the suffix of the stored key.
inline std::string ToString(QZCoreGameSettingType type) { return type == QZCoreGameSettingType::SFX ? "SFX" : "Music"; }

inline QZCoreGameSettingType FromProxySetting(Base::GameSettings::QZGameSettingsProxySetting setting) {
  return setting == Base::GameSettings::QZGameSettingsProxySetting::SFX ? QZCoreGameSettingType::SFX
                                                                        : QZCoreGameSettingType::Music;
}

inline Base::GameSettings::QZGameSettingsProxySetting ToProxySetting(QZCoreGameSettingType type) {
  return type == QZCoreGameSettingType::SFX ? Base::GameSettings::QZGameSettingsProxySetting::SFX
                                            : Base::GameSettings::QZGameSettingsProxySetting::Music;
}

}  // namespace QZ::GameSettings
