/*
 * Reads the stream once from front to back and turns it into flat tables of layouts and objects,
 * leaving references as ids. ParseTopLevel reads records until the end record. An object record
 * goes through ParseObject to the reader for its type, which adds and registers the object before
 * reading its values; a value can hold another object record, so ParseValueRecord calls
 * ParseObject one level deeper. References may point forwards, so they are collected in
 * references_ and checked by Parse at the end. Each step returns false on failure, and the first
 * message is kept with its offset.
 */
#include "engine/serial/nrbf/NrbfParser.h"

#include <algorithm>

namespace engine {
namespace {

using RecordType = NrbfRecordType;

// Takes the raw byte, not the enumeration, as it also names bytes that match no record type; those
// leave the switch and are given by number.
std::string RecordName(std::uint8_t type) {
  switch (static_cast<RecordType>(type)) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  return "unknown record type " + std::to_string(type);
}

// Known means the format defines the type, not that it is accepted here. It lets callers tell an
// unknown byte from a known record in the wrong place.
bool IsKnownRecord(std::uint8_t type) { return type <= 17 || type == 21 || type == 22; }

// True for the records that define an object with an id. ArraySinglePrimitive is among them so
// that ParseObject can refuse it with its own message.
bool IsObjectRecord(std::uint8_t type) {
  switch (static_cast<RecordType>(type)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      return true;
    default:
      return false;
  }
}

// Bytes the raw value takes in the stream; 0 marks a type that ParsePrimitive refuses.
int PrimitiveSize(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean: return 1;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::Single: return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::Double: return 8;
    default: return 0;
  }
}

}  // namespace

// Runs the passes and then the checks that need the whole stream. The result is moved out of the
// parser at the end, so one parser serves one Parse.
NrbfResult<NrbfParsedStream> NrbfParser::Parse() {
  if (!ParseHeader() || !ParseTopLevel()) return NrbfResult<NrbfParsedStream>::Failure(error_);
  // The class library's reader stops at the end record and never looks further, so
  // files with bytes after it load there; they load here too.
  stream_.length = in_.Offset();
  stream_.trailingBytes = in_.Remaining();
  // Waits until all objects are read, as a reference may come before its target. The offset stored
  // with each one lets the message point at the reference and not at the end of the data.
  for (const auto& [id, offset] : references_) {
    if (!stream_.objectsById.contains(id)) {
      Fail("reference to object " + std::to_string(id) + ", which the stream does not define,", offset);
      return NrbfResult<NrbfParsedStream>::Failure(error_);
    }
  }
  if (!stream_.objectsById.contains(stream_.rootId)) {
    // Offset 1 is where the root id stands, right after the record type byte.
    Fail("root object " + std::to_string(stream_.rootId) + " is not in the stream", 1);
    return NrbfResult<NrbfParsedStream>::Failure(error_);
  }
  return NrbfResult<NrbfParsedStream>::Success(std::move(stream_));
}

// The header is 17 bytes: the type byte, then four Int32 values at offsets 1, 5, 9 and 13. The
// root id goes straight into the stream and is checked once all objects are known; the header id
// is read only to get past it.
bool NrbfParser::ParseHeader() {
  std::uint8_t type = 0;
  if (!ReadByte(type)) return false;
  if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
    return Fail("not a binary object stream: it starts with " + RecordName(type), 0);
  }
  std::int32_t headerId = 0;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  if (!ReadInt32(stream_.rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor)) return false;
  if (major != 1 || minor != 0) {
    // Offset 9 is that of the major version: 1 type byte plus two ids of 4 bytes.
    return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
  }
  return true;
}

// Ends well only at a MessageEnd record; running out of data before it is an error. Nulls,
// references and typed primitives are refused here, since they are values and need a member or
// element to belong to.
bool NrbfParser::ParseTopLevel() {
  for (;;) {
    const std::size_t start = in_.Offset();
    std::uint8_t type = 0;
    if (!ReadByte(type)) return false;
    if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) return true;
    if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
      if (!ParseLibrary(start)) return false;
      continue;
    }
    if (!IsKnownRecord(type)) return Fail(RecordName(type), start);
    if (!IsObjectRecord(type)) return Fail("unexpected " + RecordName(type) + " record", start);
    std::uint32_t index = 0;
    // Top-level objects start at depth 1. The index is not needed here, because they are found by
    // id later.
    if (!ParseObject(type, start, 1, index)) return false;
  }
}

// Every object record passes through here, nested ones included, so this one check bounds the
// recursion through members and elements and with it the use of the call stack. On success `index`
// is the object's place in stream_.objects.
bool NrbfParser::ParseObject(std::uint8_t type, std::size_t start, int depth, std::uint32_t& index) {
  if (depth > kMaxDepth) return Fail("records nested deeper than " + std::to_string(kMaxDepth), start);
  switch (static_cast<RecordType>(type)) {
    case RecordType::ClassWithId: return ParseClassWithId(start, depth, index);
    case RecordType::SystemClassWithMembers: return ParseClass(true, false, start, depth, index);
    case RecordType::ClassWithMembers: return ParseClass(false, false, start, depth, index);
    case RecordType::SystemClassWithMembersAndTypes: return ParseClass(true, true, start, depth, index);
    case RecordType::ClassWithMembersAndTypes: return ParseClass(false, true, start, depth, index);
    case RecordType::BinaryObjectString: return ParseString(start, index);
    case RecordType::BinaryArray: return ParseBinaryArray(start, depth, index);
    case RecordType::ArraySingleObject: return ParseSingleArray(NrbfBinaryType::Object, start, depth, index);
    case RecordType::ArraySingleString: return ParseSingleArray(NrbfBinaryType::String, start, depth, index);
    case RecordType::ArraySinglePrimitive: return Fail("arrays of primitive values are not supported", start);
    default: return Fail("unexpected " + RecordName(type) + " record", start);
  }
}

// Reads, in stream order, the id, the class name, the member names, the types if present, the
// library id of a user class and at last the member values. `system` means that no library id
// follows, `typed` that the types are present.
bool NrbfParser::ParseClass(bool system, bool typed, std::size_t start, int depth, std::uint32_t& index) {
  std::int32_t id = 0;
  NrbfParsedStream::Layout layout;
  std::int32_t count = 0;
  if (!ReadInt32(id) || !ReadString(layout.className, "class name")) return false;
  // Each member takes at least a name length byte, and a type byte when typed.
  if (!ParseCount(count, kMaxMembers, typed ? 2 : 1, "member count")) return false;
  // Sized only after ParseCount has tied the count to the bytes left, so a short stream cannot ask
  // for a large table.
  layout.memberNames.resize(count);
  for (auto& name : layout.memberNames) {
    if (!ReadString(name, "member name")) return false;
  }
  // Without type information the entries keep their default of Object, so ParseMembers reads each
  // value as a record.
  layout.memberTypes.resize(count);
  if (typed) {
    // The type bytes of all members come before the details of any of them, so they are held here
    // until the second loop.
    std::vector<std::uint8_t> binaries(count);
    for (std::int32_t i = 0; i < count; ++i) {
      if (!ParseBinaryType(binaries[i], layout.memberNames[i])) return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
      const auto binary = static_cast<NrbfBinaryType>(binaries[i]);
      if (!ParseMemberType(binary, layout.memberNames[i], layout.memberTypes[i])) return false;
      if (binary == NrbfBinaryType::Primitive && !NrbfIsSupportedPrimitive(layout.memberTypes[i].primitive)) {
        return Fail("member " + layout.memberNames[i] + " of " + layout.className + " has the unsupported type " +
                        NrbfPrimitiveName(layout.memberTypes[i].primitive),
                    start);
      }
    }
  }
  if (!system) {
    std::int32_t library = 0;
    const std::size_t at = in_.Offset();
    if (!ReadInt32(library)) return false;
    // The library record must come before the first class that uses it.
    if (!libraries_.contains(library)) return Fail("unknown library id " + std::to_string(library), at);
  }
  // Layout and object must both be stored before the values are read. A member may hold another
  // object of the same class, whose ClassWithId names this object's id.
  stream_.layouts.push_back(std::move(layout));
  NrbfParsedStream::Object object;
  object.kind = NrbfParsedStream::ObjectKind::Class;
  object.id = id;
  object.offset = start;
  object.layout = static_cast<std::uint32_t>(stream_.layouts.size() - 1);
  index = AddObject(std::move(object));
  return Register(id, index, start) && ParseMembers(index, depth);
}

// Reads an object that borrows the layout of an earlier one. The metadata id may name an object
// that borrowed its own layout, because only the layout index is copied: if object 3 uses layout 0
// and object 4 names 3, then 5 may name 4 and gets layout 0 as well.
bool NrbfParser::ParseClassWithId(std::size_t start, int depth, std::uint32_t& index) {
  std::int32_t id = 0;
  std::int32_t metadataId = 0;
  if (!ReadInt32(id) || !ReadInt32(metadataId)) return false;
  const auto metadata = stream_.objectsById.find(metadataId);
  // Unlike a member reference, this must be known already, as the values that follow cannot be
  // read without their types.
  if (metadata == stream_.objectsById.end() ||
      stream_.objects[metadata->second].kind != NrbfParsedStream::ObjectKind::Class) {
    return Fail("class metadata " + std::to_string(metadataId) + " is not defined before its use", start);
  }
  NrbfParsedStream::Object object;
  object.kind = NrbfParsedStream::ObjectKind::Class;
  object.id = id;
  object.offset = start;
  object.layout = stream_.objects[metadata->second].layout;
  index = AddObject(std::move(object));
  return Register(id, index, start) && ParseMembers(index, depth);
}

// Fills the object's slots so that together they cover each member once. It takes an index and
// keeps no reference to the object, because nested records append to stream_.objects and may move
// its contents.
bool NrbfParser::ParseMembers(std::uint32_t index, int depth) {
  const std::uint32_t layoutIndex = stream_.objects[index].layout;
  const auto count = static_cast<std::int64_t>(stream_.layouts[layoutIndex].memberTypes.size());
  // Grown as values come, not sized by the count: metadata reused through
  // ClassWithId costs nothing to repeat, and a null run fills many members.
  std::vector<Slot> slots;
  for (std::int64_t i = 0; i < count;) {
    // Nested records may add layouts, so look the member type up afresh.
    const auto& type = stream_.layouts[layoutIndex].memberTypes[i];
    Slot slot;
    // A primitive member has no record type byte, only its raw value, so the declared type alone
    // decides how many bytes to read.
    if (type.binary == NrbfBinaryType::Primitive) {
      if (!ParsePrimitive(type.primitive, slot)) return false;
      slots.push_back(slot);
      ++i;
      continue;
    }
    const std::size_t start = in_.Offset();
    if (!ParseValueRecord(depth, count - i, slot)) return false;
    const std::int64_t covered = slot.kind == NrbfParsedStream::SlotKind::NullRun ? slot.count : 1;
    // A null run must not swallow a member that has raw bytes in the stream. With five members and
    // a run of 3 at member 1, the loop checks members 2 and 3, member 1 having been checked above,
    // and reading goes on at member 4. Such a run takes one slot, so slot numbers are not member
    // numbers.
    for (std::int64_t k = i + 1; k < i + covered; ++k) {
      const auto& covers = stream_.layouts[layoutIndex];
      if (covers.memberTypes[k].binary == NrbfBinaryType::Primitive) {
        return Fail("null run over the primitive member " + covers.memberNames[k] + " of " + covers.className,
                    start);
      }
    }
    slots.push_back(slot);
    i += covered;
  }
  // Looked up again by index, as the nested reads may have moved the objects.
  stream_.objects[index].slots = std::move(slots);
  return true;
}

// A string is an object with an id like the others, so references can point at it. It has no
// nested values and needs no depth.
bool NrbfParser::ParseString(std::size_t start, std::uint32_t& index) {
  std::int32_t id = 0;
  std::string text;
  if (!ReadInt32(id) || !ReadString(text, "string")) return false;
  NrbfParsedStream::Object object;
  object.kind = NrbfParsedStream::ObjectKind::String;
  object.id = id;
  object.offset = start;
  object.text = std::make_shared<const std::string>(std::move(text));
  index = AddObject(std::move(object));
  return Register(id, index, start);
}

// Reads the general array record, which spells out shape, rank, length and element type before the
// elements. Of the shapes, only one-dimensional arrays starting at index 0 are taken.
bool NrbfParser::ParseBinaryArray(std::size_t start, int depth, std::uint32_t& index) {
  std::int32_t id = 0;
  std::uint8_t shape = 0;
  std::int32_t rank = 0;
  if (!ReadInt32(id) || !ReadByte(shape) || !ReadInt32(rank)) return false;
  const auto arrayType = static_cast<NrbfArrayType>(shape);
  if (arrayType != NrbfArrayType::Single && arrayType != NrbfArrayType::SingleOffset) {
    return Fail("only single-dimension arrays are supported (array type " + std::to_string(shape) + ")", start);
  }
  if (rank != 1) return Fail("a single-dimension array of rank " + std::to_string(rank), start);
  NrbfParsedStream::Object object;
  // Zero bytes per item turns off the check against the data left: a null run can fill thousands
  // of elements with a few bytes. The limit on the length still holds.
  if (!ParseCount(object.length, kMaxArrayLength, 0, "array length")) return false;
  // This shape has a lower bound after the length, one per dimension, so a single value here.
  if (arrayType == NrbfArrayType::SingleOffset) {
    std::int32_t lowerBound = 0;
    if (!ReadInt32(lowerBound)) return false;
    if (lowerBound != 0) return Fail("arrays not starting at index 0 are not supported", start);
  }
  std::uint8_t binary = 0;
  if (!ParseBinaryType(binary, "array element") ||
      !ParseMemberType(static_cast<NrbfBinaryType>(binary), "array element", object.element)) {
    return false;
  }
  // Leaves Object, String, SystemClass and Class as element types, whose elements ParseElements
  // can read as value records.
  switch (object.element.binary) {
    case NrbfBinaryType::Primitive: return Fail("arrays of primitive values are not supported", start);
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
    case NrbfBinaryType::PrimitiveArray: return Fail("arrays of arrays are not supported", start);
    default: break;
  }
  object.kind = NrbfParsedStream::ObjectKind::Array;
  object.id = id;
  object.offset = start;
  index = AddObject(std::move(object));
  return Register(id, index, start) && ParseElements(index, depth);
}

// Reads the short array record, which has no shape, rank or element type of its own. The record
// type implies the element type, and the caller passes it in.
bool NrbfParser::ParseSingleArray(NrbfBinaryType element, std::size_t start, int depth, std::uint32_t& index) {
  NrbfParsedStream::Object object;
  if (!ReadInt32(object.id) || !ParseCount(object.length, kMaxArrayLength, 0, "array length")) return false;
  object.kind = NrbfParsedStream::ObjectKind::Array;
  object.offset = start;
  object.element.binary = element;
  // Copied out first, as the object is moved away on the next line.
  const std::int32_t id = object.id;
  index = AddObject(std::move(object));
  return Register(id, index, start) && ParseElements(index, depth);
}

// Reads records until they cover the length, so a length of 0 reads nothing. An array of 8 made of
// one reference and a run of 7 nulls ends up with 2 slots.
bool NrbfParser::ParseElements(std::uint32_t index, int depth) {
  const std::int64_t length = stream_.objects[index].length;
  // Grown as values come: a null run holds many elements in a few bytes.
  std::vector<Slot> slots;
  for (std::int64_t filled = 0; filled < length;) {
    Slot slot;
    if (!ParseValueRecord(depth, length - filled, slot)) return false;
    filled += slot.kind == NrbfParsedStream::SlotKind::NullRun ? slot.count : 1;
    slots.push_back(slot);
  }
  stream_.objects[index].slots = std::move(slots);
  return true;
}

// Keeps only the id, which is what classes refer to; the name is stepped over and not stored.
bool NrbfParser::ParseLibrary(std::size_t start) {
  std::int32_t id = 0;
  if (!ReadInt32(id)) return false;
  const std::size_t nameAt = in_.Offset();
  switch (in_.SkipString()) {
    case NrbfByteReader::StringStatus::Ok: break;
    case NrbfByteReader::StringStatus::Truncated: return Fail("library name runs past the end of the data", nameAt);
    case NrbfByteReader::StringStatus::BadLength: return Fail("bad length of library name", nameAt);
  }
  if (!libraries_.insert(id).second) return Fail("library id " + std::to_string(id) + " defined twice", start);
  return true;
}

// Reads one value that is not raw: a null, a null run, a reference, a typed primitive or a whole
// object in place. `room` is how many members or elements are still open, counting the current
// one. It loops only to get past library records, which fill no place.
bool NrbfParser::ParseValueRecord(int depth, std::int64_t room, Slot& slot) {
  for (;;) {
    const std::size_t start = in_.Offset();
    std::uint8_t type = 0;
    if (!ReadByte(type)) return false;
    switch (static_cast<RecordType>(type)) {
      case RecordType::BinaryLibrary:
        // A writer may announce a library right before the first record using it.
        if (!ParseLibrary(start)) return false;
        continue;
      case RecordType::ObjectNull:
        slot.kind = NrbfParsedStream::SlotKind::Null;
        return true;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        std::int32_t count = 0;
        if (type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
          std::uint8_t small = 0;
          if (!ReadByte(small)) return false;
          count = small;
        } else if (!ReadInt32(count)) {
          return false;
        }
        // A run of zero or less would not move the caller on, and one longer than `room` would
        // reach past its last member or element. With 3 places left, runs of 1 to 3 are accepted.
        if (count < 1 || count > room) {
          return Fail("null run of " + std::to_string(count) + " where " + std::to_string(room) +
                          " values are left",
                      start);
        }
        slot.kind = NrbfParsedStream::SlotKind::NullRun;
        slot.count = count;
        return true;
      }
      case RecordType::MemberReference:
        if (!ReadInt32(slot.id)) return false;
        if (slot.id <= 0) return Fail("reference to the invalid id " + std::to_string(slot.id), start);
        slot.kind = NrbfParsedStream::SlotKind::Reference;
        // The target is not looked up now, as it may come later in the stream; Parse checks the
        // whole list.
        references_.emplace_back(slot.id, start);
        return true;
      case RecordType::MemberPrimitiveTyped:
        return ParseTypedPrimitive(slot);
      default:
        break;
    }
    if (!IsKnownRecord(type)) return Fail(RecordName(type), start);
    if (!IsObjectRecord(type)) return Fail("unexpected " + RecordName(type) + " record", start);
    slot.kind = NrbfParsedStream::SlotKind::Inline;
    // ParseObject puts the object's index into the slot. The slot belongs to the caller and is not
    // stored yet, so growth of the objects table cannot move it meanwhile.
    return ParseObject(type, start, depth + 1, slot.object);
  }
}

// Keeps the value as raw bits next to its type and leaves turning it into a number to the user of
// the slot.
bool NrbfParser::ParsePrimitive(NrbfPrimitiveType type, Slot& slot) {
  const int size = PrimitiveSize(type);
  if (size == 0) return Fail(std::string("unsupported primitive type ") + NrbfPrimitiveName(type), in_.Offset());
  slot.kind = NrbfParsedStream::SlotKind::Primitive;
  slot.primitive = type;
  if (size == 1) {
    std::uint8_t byte = 0;
    if (!ReadByte(byte)) return false;
    slot.bits = byte;
    return true;
  }
  if (size == 4) {
    std::int32_t word = 0;
    if (!ReadInt32(word)) return false;
    // Going through the unsigned type keeps the upper half zero: -1 is stored as
    // 0x00000000FFFFFFFF. A Single takes the same path, as only its bit pattern matters here.
    slot.bits = static_cast<std::uint32_t>(word);
    return true;
  }
  std::uint64_t wide = 0;
  if (!in_.ReadUInt64(wide)) return Fail("unexpected end of data", in_.Offset());
  slot.bits = wide;
  return true;
}

// Reads a primitive that brings its own type byte, as needed where the declared type, such as
// Object, does not give it. A known type without a supported size passes the first check and is
// refused by ParsePrimitive.
bool NrbfParser::ParseTypedPrimitive(Slot& slot) {
  const std::size_t at = in_.Offset();
  std::uint8_t type = 0;
  if (!ReadByte(type)) return false;
  if (!NrbfIsKnownPrimitive(type)) return Fail("unknown primitive type " + std::to_string(type), at);
  return ParsePrimitive(static_cast<NrbfPrimitiveType>(type), slot);
}

bool NrbfParser::ParseBinaryType(std::uint8_t& out, std::string_view member) {
  const std::size_t at = in_.Offset();
  if (!ReadByte(out)) return false;
  // PrimitiveArray is the upper bound of the accepted values. The callers cast the byte to the
  // enumeration without another check.
  if (out > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
    return Fail("unknown type kind " + std::to_string(out) + " for " + std::string(member), at);
  }
  return true;
}

// Reads the details that follow a type byte: a primitive type for Primitive and PrimitiveArray, a
// name for SystemClass, a name and library id for Class, and nothing for the rest. Reading too
// much or too little here would shift everything after it.
bool NrbfParser::ParseMemberType(NrbfBinaryType binary, std::string_view member, MemberType& type) {
  type.binary = binary;
  switch (binary) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: {
      const std::size_t at = in_.Offset();
      std::uint8_t primitive = 0;
      if (!ReadByte(primitive)) return false;
      // Null and String are known primitive types but are refused as the declared type of a member
      // or element.
      const bool valid = NrbfIsKnownPrimitive(primitive) && primitive != static_cast<std::uint8_t>(NrbfPrimitiveType::Null) &&
                         primitive != static_cast<std::uint8_t>(NrbfPrimitiveType::String);
      if (!valid) return Fail("invalid primitive type " + std::to_string(primitive) + " for " + std::string(member), at);
      type.primitive = static_cast<NrbfPrimitiveType>(primitive);
      return true;
    }
    case NrbfBinaryType::SystemClass:
      return ReadString(type.className, "type name");
    case NrbfBinaryType::Class: {
      if (!ReadString(type.className, "type name")) return false;
      const std::size_t at = in_.Offset();
      std::int32_t library = 0;
      if (!ReadInt32(library)) return false;
      if (!libraries_.contains(library)) return Fail("unknown library id " + std::to_string(library), at);
      return true;
    }
    default:
      return true;
  }
}

// Reads a count that is checked before anything is sized or looped by it. `bytesPerItem` is the
// least each item takes in the stream, or 0 when items may take less than a byte each.
bool NrbfParser::ParseCount(std::int32_t& count, std::int32_t limit, std::size_t bytesPerItem, const char* what) {
  const std::size_t at = in_.Offset();
  if (!ReadInt32(count)) return false;
  if (count < 0 || count > limit) {
    return Fail(std::string(what) + " " + std::to_string(count) + " is out of range", at);
  }
  // Divides the bytes left and does not multiply the count, so nothing can overflow. With 11 bytes
  // left and 2 per item, 5 is accepted and 6 is not.
  if (bytesPerItem > 0 && static_cast<std::size_t>(count) > in_.Remaining() / bytesPerItem) {
    return Fail(std::string(what) + " " + std::to_string(count) + " is more than the data left can hold", at);
  }
  return true;
}

// The returned index stays valid as the table grows, which a pointer or reference to the object
// would not.
std::uint32_t NrbfParser::AddObject(NrbfParsedStream::Object object) {
  stream_.objects.push_back(std::move(object));
  return static_cast<std::uint32_t>(stream_.objects.size() - 1);
}

// Makes the object findable by id. An id in use is an error and does not replace the earlier
// object, which would redirect references and class metadata to it.
bool NrbfParser::Register(std::int32_t id, std::uint32_t index, std::size_t start) {
  if (id == 0) return Fail("object id 0", start);
  if (!stream_.objectsById.emplace(id, index).second) {
    return Fail("object id " + std::to_string(id) + " defined twice", start);
  }
  return true;
}

bool NrbfParser::ReadInt32(std::int32_t& out) {
  if (in_.ReadInt32(out)) return true;
  return Fail("unexpected end of data", in_.Offset());
}

bool NrbfParser::ReadByte(std::uint8_t& out) {
  if (in_.ReadByte(out)) return true;
  return Fail("unexpected end of data", in_.Offset());
}

// The offset is taken before the read, so that the message points at the start of the string and
// not at where reading stopped.
bool NrbfParser::ReadString(std::string& out, const char* what) {
  const std::size_t at = in_.Offset();
  switch (in_.ReadString(out)) {
    case NrbfByteReader::StringStatus::Ok: return true;
    case NrbfByteReader::StringStatus::Truncated:
      return Fail(std::string(what) + " runs past the end of the data", at);
    case NrbfByteReader::StringStatus::BadLength: return Fail(std::string("bad length of ") + what, at);
  }
  return false;
}

// The first message wins, which is that of the innermost step, since the callers above it just
// pass false on. The offset is added here, so messages must read well with " at offset N" behind
// them.
bool NrbfParser::Fail(const std::string& message, std::size_t offset) {
  if (error_.empty()) error_ = message + " at offset " + std::to_string(offset);
  return false;
}

}  // namespace engine
