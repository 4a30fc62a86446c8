/*
 * Lets GoogleTest print dates and spans as text in failed expectations, finding these overloads by
 * argument-dependent lookup.
 */
#pragma once
#include <ostream>

#include "engine/serial/DateTime.h"
#include "engine/serial/TimeSpan.h"

// Readable failure messages for date values.
namespace engine {

inline void PrintTo(const TimeSpan& span, std::ostream* os) { *os << span.ToString(); }

inline void PrintTo(const DateTime& value, std::ostream* os) {
  // Indexed by the numeric kind, so the order must follow the enumerator values.
  static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local"};
  *os << value.ToString("o") << " (" << kKinds[static_cast<int>(value.Kind())] << ")";
}

}  // namespace engine
