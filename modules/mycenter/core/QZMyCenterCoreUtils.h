#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace QZ::MyCenter::Core {

class QZMyCenterCoreUtils {
 public:
  // Lets the rectangle reach down to `anchorMin` (its lower anchor), past the safe area; the
  // horizontal anchor stays and `rectYMax` is not used.
  static void IgnoreSafeAreaHeightForRect(engine::RectTransform* rect, float anchorMin, float rectYMax);

  // "scheme://host:port" in lower case with the scheme's default port filled in; empty when the
  // address has no scheme or no host.
  static std::string OriginOf(std::string_view address);
  // The address without its query and fragment, for log lines.
  static std::string WithoutQuery(std::string_view address);
};

}  // namespace QZ::MyCenter::Core
