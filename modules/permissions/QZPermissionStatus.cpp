/*
 * Turns a status name into its enum value by searching a small fixed table.
 */
#include "modules/permissions/QZPermissionStatus.h"

#include <array>
#include <utility>

namespace QZ::Permission {

std::optional<QZPermissionStatus> QZPermissionConverter::ConvertStringToPermissionStatusEnum(std::string_view text) {
  // A new status needs its own row and a larger array size; without a row its name converts to
  // none.
  static constexpr std::array<std::pair<std::string_view, QZPermissionStatus>, 5> names{{
      {"Authorized", QZPermissionStatus::Authorized},
      {"Denied", QZPermissionStatus::Denied},
      {"NotDetermined", QZPermissionStatus::NotDetermined},
      {"Restricted", QZPermissionStatus::Restricted},
      {"Provisional", QZPermissionStatus::Provisional},
  }};
  for (const auto& [name, status] : names) {
    if (name == text) return status;
  }
  return std::nullopt;
}

}  // namespace QZ::Permission
