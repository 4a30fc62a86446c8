/*
 * Converts the text to UTF-16, shapes it with ICU in two passes, one to measure and one to write,
 * and converts it back. When ICU fails, the error is logged and the input returned unshaped.
 */
#include "engine/platform/TextShaping.h"

#include <unicode/ushape.h>

#include "engine/core/Log.h"
#include "engine/serial/Utf.h"

namespace engine {

std::string ShapeArabic(std::string_view utf8) {
  const std::u16string source = Utf::ToUtf16(utf8);
  if (source.empty()) return std::string(utf8);
  constexpr uint32_t kOptions = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
  const auto length = static_cast<int32_t>(source.size());

  UErrorCode status = U_ZERO_ERROR;
  // With no buffer ICU only reports the length it needs, and the overflow status that comes with
  // it is the expected outcome.
  const int32_t needed = u_shapeArabic(source.data(), length, nullptr, 0, kOptions, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
    Log::Error(std::string("ShapeArabic: ") + u_errorName(status));
    return std::string(utf8);
  }
  std::u16string shaped(static_cast<std::size_t>(needed), u'\0');
  // ICU functions do nothing when the status passed in is already a failure, so the overflow must
  // be cleared first.
  status = U_ZERO_ERROR;
  const int32_t written = u_shapeArabic(source.data(), length, shaped.data(), needed, kOptions, &status);
  if (U_FAILURE(status)) {
    Log::Error(std::string("ShapeArabic: ") + u_errorName(status));
    return std::string(utf8);
  }
  shaped.resize(static_cast<std::size_t>(written));
  return Utf::ToUtf8(shaped);
}

}  // namespace engine
