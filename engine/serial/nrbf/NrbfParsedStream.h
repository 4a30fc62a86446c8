#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/NrbfFormat.h"

namespace engine {

// A stream checked record by record but not yet linked: every object with its
// member or element values, references still as ids. The reader builds the
// object graph from it once all ids are known, so references may point
// forwards as well as backwards.
struct NrbfParsedStream {
  struct MemberType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
    std::string className;  // SystemClass and Class only
  };

  // Class metadata, shared by every object of the class through ClassWithId.
  struct Layout {
    std::string className;
    std::vector<std::string> memberNames;
    // Members of a record without type information are all System.Object.
    std::vector<MemberType> memberTypes;
  };

  enum class SlotKind : std::uint8_t { Primitive, Null, NullRun, Reference, Inline };

  // One member or element value. A NullRun stands for `count` nulls in a row,
  // so runs cost no memory per null.
  struct Slot {
    SlotKind kind = SlotKind::Null;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
    std::int32_t count = 0;    // NullRun
    std::int32_t id = 0;       // Reference
    std::uint32_t object = 0;  // Inline: index into objects
    std::uint64_t bits = 0;    // Primitive: the raw little-endian value
  };

  enum class ObjectKind : std::uint8_t { Class, String, Array };

  struct Object {
    ObjectKind kind = ObjectKind::Class;
    std::int32_t id = 0;
    std::size_t offset = 0;                    // where its record starts
    std::uint32_t layout = 0;                  // Class
    std::shared_ptr<const std::string> text;   // String
    MemberType element;                        // Array
    std::int32_t length = 0;                   // Array
    std::vector<Slot> slots;                   // members or elements
  };

  std::int32_t rootId = 0;
  std::vector<Layout> layouts;
  std::vector<Object> objects;
  std::unordered_map<std::int32_t, std::uint32_t> objectsById;
  std::size_t length = 0;         // bytes up to and including the end record
  std::size_t trailingBytes = 0;  // ignored bytes after it
};

}  // namespace engine
