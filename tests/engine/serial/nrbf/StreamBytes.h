/*
 * Builds an NRBF stream byte by byte: the appending calls write to one shared writer and return
 * the builder, so a chain reads in the order the records lie in the stream. Nothing here checks
 * that order, the ids or the counts, so the caller must keep them consistent, and a test can also
 * spell out a malformed stream. Take ends the chain and yields the bytes.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/NrbfByteWriter.h"
#include "engine/serial/nrbf/NrbfFormat.h"

// Hand-assembles a stream for the reader tests, field by field.
class StreamBytes {
 public:
  StreamBytes& Byte(std::uint8_t value) {
    out_.WriteByte(value);
    return *this;
  }
  StreamBytes& Record(engine::NrbfRecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
  StreamBytes& Kind(engine::NrbfBinaryType type) { return Byte(static_cast<std::uint8_t>(type)); }
  StreamBytes& Primitive(engine::NrbfPrimitiveType type) { return Byte(static_cast<std::uint8_t>(type)); }
  StreamBytes& Int32(std::int32_t value) {
    out_.WriteInt32(value);
    return *this;
  }
  StreamBytes& String(std::string_view text) {
    out_.WriteString(text);
    return *this;
  }

  // SerializedStreamHeader of version 1.0.
  StreamBytes& Header(std::int32_t rootId) {
    // Header(1) appends the record byte and then 1, -1, 1, 0: the root id, the header id, and the
    // major and minor version.
    return Record(engine::NrbfRecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(1).Int32(0);
  }
  StreamBytes& Library(std::int32_t id, std::string_view name) {
    return Record(engine::NrbfRecordType::BinaryLibrary).Int32(id).String(name);
  }
  // An enumeration value inline: its class with the single Int32 value__.
  StreamBytes& EnumValue(std::int32_t id, std::string_view type, std::int32_t value, std::int32_t library) {
    // The layout of the class comes first and its data last, so the library id sits between the
    // member's type and its value.
    Record(engine::NrbfRecordType::ClassWithMembersAndTypes).Int32(id).String(type).Int32(1).String("value__");
    return Kind(engine::NrbfBinaryType::Primitive).Primitive(engine::NrbfPrimitiveType::Int32).Int32(library).Int32(value);
  }
  StreamBytes& Reference(std::int32_t id) { return Record(engine::NrbfRecordType::MemberReference).Int32(id); }
  StreamBytes& Null() { return Record(engine::NrbfRecordType::ObjectNull); }
  StreamBytes& End() { return Record(engine::NrbfRecordType::MessageEnd); }

  std::vector<std::uint8_t> Take() { return out_.Take(); }

 private:
  engine::NrbfByteWriter out_;
};
