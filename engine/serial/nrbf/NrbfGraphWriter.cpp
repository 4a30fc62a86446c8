/*
 * Turns a record graph into stream bytes with a queue instead of recursion. Write puts out the
 * stream header and the library, then takes objects from pending_ one at a time; writing an
 * object's members calls Reference, which gives each shared object its id and queues it on first
 * sight. Because an object is queued once, the loop ends even when records point at each other.
 * Class layouts already written are kept in layouts_, so later objects of a class name the first
 * one's id instead of repeating the metadata. The first failure stays in error_ and ends the
 * write.
 */
#include "engine/serial/nrbf/NrbfGraphWriter.h"

#include <algorithm>
#include <bit>
#include <set>

namespace engine {
namespace {

// Capacity of a list grown one item at a time from empty: none, then 4,
// doubling, as the class library's list grows.
std::int32_t ListCapacity(std::size_t size) {
  // An empty list has an array of length 0. Otherwise sizes 1 to 4 give 4, 5 gives 8, 8 stays 8
  // and 9 gives 16.
  if (size == 0) return 0;
  return static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(size)));
}

}  // namespace

// Runs the queue to its end and returns the bytes, or the first error with no bytes. The stream
// header and library come first because class headers and arrays name kLibraryId, and the parser
// refuses a library id it has not yet read.
NrbfResult<std::vector<std::uint8_t>> NrbfGraphWriter::Write(const NrbfRecord& root) {
  out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader));
  out_.WriteInt32(kRootId);
  out_.WriteInt32(-1);  // no header record follows
  // Major version 1, then minor version 0; NrbfParser::ParseHeader accepts no other pair.
  out_.WriteInt32(1);
  out_.WriteInt32(0);

  out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary));
  out_.WriteInt32(kLibraryId);
  out_.WriteString(libraryName_);

  // The root is entered by hand, since nothing refers to it yet. With its address in ids_, a
  // member pointing back at the root becomes a reference to id 1 and not a second copy.
  ids_[{PendingKind::Record, reinterpret_cast<std::uintptr_t>(&root)}] = kRootId;
  pending_.push_back({PendingKind::Record, &root, kRootId, {}});
  while (!pending_.empty()) {
    // Taken off the queue before it is written, because writing it may append further objects to
    // the same queue.
    const Pending next = std::move(pending_.front());
    pending_.pop_front();
    switch (next.kind) {
      case PendingKind::Record:
        if (!WriteRecord(*static_cast<const NrbfRecord*>(next.object), next.id)) {
          return NrbfResult<std::vector<std::uint8_t>>::Failure(error_);
        }
        break;
      case PendingKind::List:
        WriteList(*static_cast<const NrbfList*>(next.object), next.id);
        break;
      case PendingKind::ListItems:
        WriteListItems(*static_cast<const NrbfList*>(next.object), next.id);
        break;
      case PendingKind::EnumArray:
        WriteEnumArray(*static_cast<const std::vector<std::int32_t>*>(next.object), next.typeName, next.id);
        break;
    }
    // The list, list item and enumeration array writers return nothing, so this is where their
    // failures stop the loop. It also catches a WriteEnum failure inside a record, which
    // WriteMemberValue does not report.
    if (!error_.empty()) return NrbfResult<std::vector<std::uint8_t>>::Failure(error_);
  }
  out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::MessageEnd));
  return NrbfResult<std::vector<std::uint8_t>>::Success(out_.Take());
}

// Works in two passes over the members, as the class header holds every name and type ahead of the
// first value. Both passes use the same order, which is the one link between a value and its name.
// A record refused by CheckRecord or MemberTypeOf has put out no bytes of its own.
bool NrbfGraphWriter::WriteRecord(const NrbfRecord& record, std::int32_t id) {
  if (!CheckRecord(record)) return false;
  std::vector<std::string> names;
  std::vector<MemberType> types;
  for (const auto& member : record.Members()) {
    MemberType type;
    if (!MemberTypeOf(record.ClassName(), member, type)) return false;
    names.push_back(member.name);
    types.push_back(std::move(type));
  }
  if (!WriteClassHeader(id, record.ClassName(), false, std::move(names), std::move(types))) return false;
  for (const auto& member : record.Members()) {
    if (!WriteMemberValue(member.value)) return false;
  }
  return true;
}

bool NrbfGraphWriter::CheckRecord(const NrbfRecord& record) {
  const std::string& name = record.ClassName();
  if (!NrbfIsPlainClassName(name)) return Fail("record class name \"" + name + "\" cannot be written");
  // The views point into the record's own member names, which outlive this set.
  std::set<std::string_view> seen;
  for (const auto& member : record.Members()) {
    if (member.name.empty()) return Fail("class " + name + ": a member has no name");
    if (!seen.insert(member.name).second) return Fail("class " + name + ": member " + member.name + " twice");
  }
  // Such a record would read back as an enumeration value.
  const auto& members = record.Members();
  if (members.size() == 1 && members[0].name == kNrbfEnumValueMember && members[0].value.Kind() == NrbfKind::Int32) {
    return Fail("class " + name + ": a record of only " + std::string(kNrbfEnumValueMember) + " is an enumeration");
  }
  return true;
}

// Derives the declared type from the kind of the value held, as a record stores no declarations. A
// plain Null is declared as Object, while a null String, Object, List or EnumArray value keeps its
// own type. So a class whose member is plain Null in one record and a String in the next has two
// layouts, and WriteClassHeader refuses the second.
bool NrbfGraphWriter::MemberTypeOf(const std::string& className, const NrbfRecord::Member& member,
                                   MemberType& type) {
  const NrbfValue& value = member.value;
  const auto primitive = [&type](NrbfPrimitiveType p) {
    type.binary = NrbfBinaryType::Primitive;
    type.primitive = p;
    return true;
  };
  // Checks the bare type name of the value, not the name written, because the latter may carry
  // additions: an enumeration array of type Color is written as Color[].
  const auto named = [&](NrbfBinaryType binary, std::string name) {
    if (!NrbfIsPlainClassName(value.TypeName())) {
      return Fail("class " + className + ": member " + member.name + " has no usable type name (\"" +
                  value.TypeName() + "\")");
    }
    type.binary = binary;
    type.className = std::move(name);
    return true;
  };
  switch (value.Kind()) {
    case NrbfKind::Null: type.binary = NrbfBinaryType::Object; return true;
    case NrbfKind::Bool: return primitive(NrbfPrimitiveType::Boolean);
    case NrbfKind::Int32: return primitive(NrbfPrimitiveType::Int32);
    case NrbfKind::Int64: return primitive(NrbfPrimitiveType::Int64);
    case NrbfKind::Float: return primitive(NrbfPrimitiveType::Single);
    case NrbfKind::Double: return primitive(NrbfPrimitiveType::Double);
    case NrbfKind::String: type.binary = NrbfBinaryType::String; return true;
    case NrbfKind::Enum: return named(NrbfBinaryType::Class, value.TypeName());
    case NrbfKind::EnumArray: return named(NrbfBinaryType::Class, value.TypeName() + "[]");
    case NrbfKind::Object: return named(NrbfBinaryType::Class, value.TypeName());
    case NrbfKind::List:
      // A list is declared as a SystemClass, which is written without a library id, unlike the
      // user classes above.
      return named(NrbfBinaryType::SystemClass, NrbfListClassName(value.TypeName(), libraryName_));
  }
  return Fail("class " + className + ": member " + member.name + " has an unknown kind");
}

// The form must match the type declared by MemberTypeOf. Bool, numbers and floats go out as raw
// bytes with no record type in front, since the class header already states their type. The other
// kinds start with a record type byte, so a null can take the place of the value.
bool NrbfGraphWriter::WriteMemberValue(const NrbfValue& value) {
  const auto writeNull = [this] { out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNull)); };
  const auto writeReference = [this](std::int32_t id) {
    out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::MemberReference));
    out_.WriteInt32(id);
  };
  switch (value.Kind()) {
    case NrbfKind::Null: writeNull(); return true;
    case NrbfKind::Bool: out_.WriteByte(value.AsBool() ? 1 : 0); return true;
    case NrbfKind::Int32: out_.WriteInt32(value.AsInt32()); return true;
    case NrbfKind::Int64: out_.WriteInt64(value.AsInt64()); return true;
    case NrbfKind::Float: out_.WriteFloat(value.AsFloat()); return true;
    case NrbfKind::Double: out_.WriteDouble(value.AsDouble()); return true;
    case NrbfKind::String:
      if (!value.AsString()) {
        writeNull();
        return true;
      }
      out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::BinaryObjectString));
      // Each string takes a fresh id and is written in place, so two members with equal text give
      // two string records.
      out_.WriteInt32(nextId_++);
      out_.WriteString(*value.AsString());
      return true;
    case NrbfKind::Enum: WriteEnum(value.TypeName(), value.EnumValue()); return true;
    case NrbfKind::EnumArray:
      if (!value.EnumValues()) {
        writeNull();
        return true;
      }
      // Sharing goes by the address of the vector: two arrays with equal values in separate
      // vectors are written twice, one vector held by two members once.
      writeReference(Reference(PendingKind::EnumArray, value.EnumValues().get(), value.TypeName()));
      return true;
    case NrbfKind::Object:
      if (!value.AsObject()) {
        writeNull();
        return true;
      }
      writeReference(Reference(PendingKind::Record, value.AsObject().get()));
      return true;
    case NrbfKind::List:
      if (!value.AsList()) {
        writeNull();
        return true;
      }
      writeReference(Reference(PendingKind::List, value.AsList().get()));
      return true;
  }
  return true;
}

// Writes an enumeration value as an object of its own type with a single Int32 member. The number
// follows the header directly, as it is a primitive member. The first value of a type carries the
// full class header and later ones the short form, yet each uses up an id. A layout clash is left
// in error_ for Write to find.
void NrbfGraphWriter::WriteEnum(const std::string& type, std::int32_t value) {
  MemberType int32;
  int32.binary = NrbfBinaryType::Primitive;
  int32.primitive = NrbfPrimitiveType::Int32;
  if (!WriteClassHeader(nextId_++, type, false, {std::string(kNrbfEnumValueMember)}, {int32})) return;
  out_.WriteInt32(value);
}

// Writes the list object with its three members in the order named below: a reference to the item
// array, the size and the version. The array itself follows later from the queue, as a record of
// its own.
void NrbfGraphWriter::WriteList(const NrbfList& list, std::int32_t id) {
  const std::string& element = list.ElementClass();
  if (!NrbfIsPlainClassName(element)) {
    Fail("list element class \"" + element + "\" cannot be written");
    return;
  }
  MemberType items;
  items.binary = NrbfBinaryType::Class;
  items.className = element + "[]";
  MemberType int32;
  int32.binary = NrbfBinaryType::Primitive;
  int32.primitive = NrbfPrimitiveType::Int32;
  std::vector<std::string> names = {std::string(kNrbfListItemsMember), std::string(kNrbfListSizeMember),
                                    std::string(kNrbfListVersionMember)};
  if (!WriteClassHeader(id, NrbfListClassName(element, libraryName_), true, std::move(names), {items, int32, int32})) {
    return;
  }
  // The array gets its id directly and not through Reference, because the list object is written
  // once and nothing else refers to its array.
  const std::int32_t itemsId = nextId_++;
  pending_.push_back({PendingKind::ListItems, &list, itemsId, {}});
  out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::MemberReference));
  out_.WriteInt32(itemsId);
  const auto size = static_cast<std::int32_t>(list.Items().size());
  out_.WriteInt32(size);
  out_.WriteInt32(size);  // the version counts changes; one Add per item
}

// Writes the item array at full capacity, as references and null runs that must add up to the
// length in the header. Items A, null, null, B, C have capacity 8 and give A, a run of 2, B, C and
// a run of 3.
void NrbfGraphWriter::WriteListItems(const NrbfList& list, std::int32_t id) {
  const std::int32_t capacity = ListCapacity(list.Items().size());
  WriteArrayHeader(id, capacity, list.ElementClass());
  std::int32_t nulls = 0;
  for (const auto& item : list.Items()) {
    if (!item) {
      ++nulls;
      continue;
    }
    // Nulls gathered since the last record go out ahead of the next reference, which keeps every
    // item at its index. A count of zero writes nothing.
    WriteNullRun(nulls);
    nulls = 0;
    WriteItemReference(item.get());
  }
  // Nulls at the end of the list join the unused capacity in one run. For A, null the capacity is
  // 4, so the run is 1 + 4 - 2 = 3.
  WriteNullRun(nulls + capacity - static_cast<std::int32_t>(list.Items().size()));
}

// The length is the exact number of values, with no spare capacity. Each element is written in
// place as an enumeration object, not as a bare number.
void NrbfGraphWriter::WriteEnumArray(const std::vector<std::int32_t>& values, const std::string& type,
                                     std::int32_t id) {
  if (!NrbfIsPlainClassName(type)) {
    Fail("enumeration array type \"" + type + "\" cannot be written");
    return;
  }
  WriteArrayHeader(id, static_cast<std::int32_t>(values.size()), type);
  for (std::int32_t value : values) WriteEnum(type, value);
}

// Starts a one-dimensional array whose elements are of a user class in the library. The caller
// must follow it with elements and null runs covering exactly `length` places, as the parser reads
// on until that many are filled.
void NrbfGraphWriter::WriteArrayHeader(std::int32_t id, std::int32_t length, const std::string& elementClass) {
  out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::BinaryArray));
  out_.WriteInt32(id);
  out_.WriteByte(static_cast<std::uint8_t>(NrbfArrayType::Single));
  out_.WriteInt32(1);  // rank
  out_.WriteInt32(length);
  out_.WriteByte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
  out_.WriteString(elementClass);
  out_.WriteInt32(kLibraryId);
}

void NrbfGraphWriter::WriteItemReference(const NrbfRecord* item) {
  out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::MemberReference));
  out_.WriteInt32(Reference(PendingKind::Record, item));
}

// Picks the shortest record for the run: 1 is a plain null, 2 to 255 fit the one-byte count, and
// 256 or more need a four-byte count. Zero must write nothing, because the parser refuses a run of
// less than 1.
void NrbfGraphWriter::WriteNullRun(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNull));
  } else if (count < 256) {
    out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple256));
    out_.WriteByte(static_cast<std::uint8_t>(count));
  } else {
    out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple));
    out_.WriteInt32(count);
  }
}

// The object written first becomes the metadata holder of its class, and its id is what later
// ClassWithId records name. Member values are not written here; the caller must add them next, in
// the order of `names`.
bool NrbfGraphWriter::WriteClassHeader(std::int32_t id, const std::string& className, bool system,
                                       std::vector<std::string> names, std::vector<MemberType> types) {
  const auto known = layouts_.find(className);
  if (known != layouts_.end()) {
    // Layouts are found by class name alone and compared in order, so the same members in another
    // order fail too. A ClassWithId with differing members would make the reader take the values
    // for the wrong types.
    if (known->second.names != names || known->second.types != types) {
      return Fail("class " + className + " is written with two different member layouts");
    }
    out_.WriteByte(static_cast<std::uint8_t>(NrbfRecordType::ClassWithId));
    out_.WriteInt32(id);
    out_.WriteInt32(known->second.metadataId);
    return true;
  }
  out_.WriteByte(static_cast<std::uint8_t>(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                                                  : NrbfRecordType::ClassWithMembersAndTypes));
  out_.WriteInt32(id);
  out_.WriteString(className);
  out_.WriteInt32(static_cast<std::int32_t>(names.size()));
  for (const auto& name : names) out_.WriteString(name);
  WriteMemberTypes(types);
  if (!system) out_.WriteInt32(kLibraryId);
  // Names and types are moved away here, so this has to stay behind the last use of both.
  layouts_.emplace(className, Layout{id, std::move(names), std::move(types)});
  return true;
}

// All type bytes come first and the additional details after them, in a second pass. For an Int32,
// a String and a class member that is three type bytes, then the primitive type byte, nothing for
// the String, and the class name with its library id.
void NrbfGraphWriter::WriteMemberTypes(const std::vector<MemberType>& types) {
  for (const auto& type : types) out_.WriteByte(static_cast<std::uint8_t>(type.binary));
  for (const auto& type : types) {
    switch (type.binary) {
      case NrbfBinaryType::Primitive: out_.WriteByte(static_cast<std::uint8_t>(type.primitive)); break;
      case NrbfBinaryType::SystemClass: out_.WriteString(type.className); break;
      case NrbfBinaryType::Class:
        out_.WriteString(type.className);
        out_.WriteInt32(kLibraryId);
        break;
      default: break;
    }
  }
}

// The key joins kind and address, so objects of different kinds never share an id even at equal
// addresses.
std::int32_t NrbfGraphWriter::Reference(PendingKind kind, const void* object, const std::string& typeName) {
  // nextId_ is only offered here and is used up when the entry is new. With nextId_ at 5, a new
  // object gets 5 and moves the counter to 6; asking again returns 5 and queues nothing.
  const auto [entry, added] = ids_.try_emplace({kind, reinterpret_cast<std::uintptr_t>(object)}, nextId_);
  if (!added) return entry->second;
  ++nextId_;
  pending_.push_back({kind, object, entry->second, typeName});
  return entry->second;
}

// Keeps the first error, as later ones may only follow from it, and returns false so that callers
// can return its result.
bool NrbfGraphWriter::Fail(std::string error) {
  if (error_.empty()) error_ = std::move(error);
  return false;
}

}  // namespace engine
