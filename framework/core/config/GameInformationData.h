#pragma once
#include <string>

#include "framework/core/config/QZBaseCountryCode.h"

namespace QZ::Base {

// Filled from the back-end data's "gameData"; never read from the resource.
struct GameInformationData {
  QZBaseCountryCode countryCode = QZBaseCountryCode::Unknown;
  std::string storeURL;
};

}  // namespace QZ::Base
