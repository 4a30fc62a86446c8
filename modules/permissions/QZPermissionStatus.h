#pragma once
#include <optional>
#include <string_view>

namespace QZ::Permission {

enum class QZPermissionStatus { Authorized = 0, Denied = 1, NotDetermined = 2, Restricted = 3, Provisional = 4 };

class QZPermissionConverter {
 public:
  // The status whose name is exactly `text`; none for any other text.
  static std::optional<QZPermissionStatus> ConvertStringToPermissionStatusEnum(std::string_view text);
};

}  // namespace QZ::Permission
