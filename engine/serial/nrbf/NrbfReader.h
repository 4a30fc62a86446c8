#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"

namespace engine {

// Reads one object graph from untrusted bytes. Any fault gives one error text
// and no graph: truncation, unknown records, bad or duplicate ids, references
// that do not resolve or form a cycle, values that do not fit their member's
// type, nesting deeper than 64, or a graph far larger than the bytes that
// describe it.
//
// Classes and members are matched by name; library names are ignored, also
// inside generic type arguments. References may come before or after their
// objects, member values follow the stream's own member list, and null runs
// are accepted wherever nulls are.
class NrbfReader {
 public:
  static NrbfResult<std::shared_ptr<NrbfRecord>> Read(std::span<const std::uint8_t> bytes);
  // The same, but the root must be a record of class `rootClass`.
  static NrbfResult<std::shared_ptr<NrbfRecord>> Read(std::span<const std::uint8_t> bytes,
                                                     std::string_view rootClass);
};

}  // namespace engine
