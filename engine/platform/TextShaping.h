#pragma once
#include <string>
#include <string_view>

namespace engine {

// Arabic and Persian letters in logical order to their contextual
// presentation forms (initial, medial, final, isolated; lam-alef ligatures),
// for display by renderers that do no shaping. Other text passes unchanged.
std::string ShapeArabic(std::string_view utf8);

}  // namespace engine
