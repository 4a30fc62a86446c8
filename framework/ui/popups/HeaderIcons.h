#pragma once
#include <iterator>
#include <string>

namespace QZ::Base::UI {

// The header pictures of the generic pop-up; the sprite of each is "PopupHeaderIcons/" plus its name.
// None has no sprite, so its header stays hidden.
enum class HeaderIcons : int {
  None = 0,
  Quazo_Jolly = 1,
  Quazo_Smile = 2,
  Quazo_Wave = 3,
  Quazo_PointAt = 4,
  Bimble_Annoyed = 5,
  Bimble_Happy = 6,
  Bimble_RedHat = 7,
  Bimble_Smile = 8,
};

// The member's name as text ("Bimble_Annoyed"); a value outside the list gives its number, as an
// enumeration's name would.
inline std::string HeaderIconName(HeaderIcons icon) {
  static const char* const kNames[] = {"None",          "Quazo_Jolly",    "Quazo_Smile",
                                       "Quazo_Wave",    "Quazo_PointAt",  "Bimble_Annoyed",
                                       "Bimble_Happy",  "Bimble_RedHat",  "Bimble_Smile"};
  const int index = static_cast<int>(icon);
  if (index >= 0 && index < static_cast<int>(std::size(kNames))) return kNames[index];
  return std::to_string(index);
}

}  // namespace QZ::Base::UI
