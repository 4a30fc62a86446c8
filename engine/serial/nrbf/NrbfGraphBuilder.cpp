/*
 * Turns the flat object table of a parsed stream into a tree of records, lists and values,
 * starting at the root object. BuildRecord sends each member through BuildValue and
 * BuildObjectValue, which recurse into BuildRecord or BuildList for nested objects. The table
 * built_ runs parallel to stream_.objects: it lets repeated references share one result and
 * exposes cycles. Depth and a byte budget limit the work. Every step returns false on failure, and
 * the first message recorded in error_ becomes the result of Build.
 */
#include "engine/serial/nrbf/NrbfGraphBuilder.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

using SlotKind = NrbfParsedStream::SlotKind;
using ObjectKind = NrbfParsedStream::ObjectKind;

bool IsArrayName(std::string_view name) { return name.ends_with("[]"); }

// Indexed by the numeric value of the category, so a new Declared value needs its text at the same
// position.
const char* DescribeDeclared(int category) {
  // In the order of NrbfGraphBuilder::Declared.
  static const char* const kTexts[] = {"a primitive value", "a string", "any value", "a list", "an array",
                                       "a record or enumeration"};
  return kTexts[category];
}

const char* DescribeKind(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Class: return "a class object";
    case ObjectKind::String: return "a string";
    case ObjectKind::Array: return "an array";
  }
  return "an object";
}

}  // namespace

NrbfResult<std::shared_ptr<NrbfRecord>> NrbfGraphBuilder::Build() {
  built_.resize(stream_.objects.size());
  const std::uint32_t root = stream_.objectsById.at(stream_.rootId);
  const Object& object = stream_.objects[root];
  // The kind is tested first because ShapeOf reads the layout, which is meaningful only for class
  // objects.
  if (object.kind != ObjectKind::Class || ShapeOf(object) != Shape::Record) {
    return NrbfResult<std::shared_ptr<NrbfRecord>>::Failure("the root object " + std::to_string(object.id) +
                                                            " is not a record of a class");
  }
  std::shared_ptr<NrbfRecord> record;
  if (!BuildRecord(root, 1, record)) return NrbfResult<std::shared_ptr<NrbfRecord>>::Failure(error_);
  return NrbfResult<std::shared_ptr<NrbfRecord>>::Success(std::move(record));
}

bool NrbfGraphBuilder::BuildRecord(std::uint32_t index, int depth, std::shared_ptr<NrbfRecord>& out) {
  // This must come before Begin, which would mark a finished object as Building again and have it
  // rebuilt. Returning the stored pointer keeps identity: two members that refer to one object
  // share one record.
  if (built_[index].state == State::Done) {
    out = built_[index].record;
    return true;
  }
  if (!Begin(index, depth)) return false;
  const Object& object = stream_.objects[index];
  const auto& layout = stream_.layouts[object.layout];
  const std::size_t count = layout.memberNames.size();
  // Charged before anything is reserved, because a short object can reuse a large layout and fill
  // it with a single null run.
  if (!Charge(sizeof(NrbfRecord) + layout.className.size() + count * sizeof(NrbfRecord::Member))) return false;
  auto record = NrbfRecord::Create(layout.className);
  record->Reserve(count);
  // The member index counts expanded nulls, so the slots must not expand to more members than the
  // layout has names.
  const bool ok = ForEachMember(object, [&](std::size_t member, const Slot& slot) {
    const std::string& name = layout.memberNames[member];
    NrbfValue value;
    if (!Charge(name.size())) return false;
    if (!BuildValue(layout.memberTypes[member], slot, depth, {layout.className, name}, value)) return false;
    // The type name is known only once the value is built. It is charged for each member, even
    // when the object behind the value is shared.
    if (!Charge(value.TypeName().size())) return false;
    record->Add(name, std::move(value));
    return true;
  });
  if (!ok) return false;
  // Set only after all members are built, so that a member leading back to this object still finds
  // it Building and fails.
  built_[index].state = State::Done;
  built_[index].record = record;
  out = std::move(record);
  return true;
}

bool NrbfGraphBuilder::BuildList(std::uint32_t index, int depth, std::shared_ptr<NrbfList>& out) {
  if (built_[index].state == State::Done) {
    out = built_[index].list;
    return true;
  }
  if (!Begin(index, depth)) return false;
  const Object& object = stream_.objects[index];
  const std::string& name = stream_.layouts[object.layout].className;
  // Gives nothing for nested generics or array elements, so lists of those are refused by name.
  const auto element = NrbfListElementClass(name);
  if (!element) return Fail("unsupported list type " + name);
  Slot items;
  Slot size;
  if (!FindMember(object, kNrbfListItemsMember, items) || !FindMember(object, kNrbfListSizeMember, size)) {
    return Fail("list object " + std::to_string(object.id) + " lacks _items or _size");
  }
  // The type is checked before the bits are used, since the bits of another primitive would read
  // as an arbitrary count.
  if (size.kind != SlotKind::Primitive || size.primitive != NrbfPrimitiveType::Int32) {
    return Fail("list object " + std::to_string(object.id) + " has a _size that is not an Int32");
  }
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(size.bits));
  if (count < 0) return Fail("list object " + std::to_string(object.id) + " has a negative size");
  if (!Charge(sizeof(NrbfList) + element->size())) return false;
  auto list = NrbfList::Create(*element);
  // The list is stored in built_ only when all its items succeeded; on failure the whole build
  // stops.
  if (!BuildListItems(object, items, count, depth, *list)) return false;
  built_[index].state = State::Done;
  built_[index].list = list;
  out = std::move(list);
  return true;
}

bool NrbfGraphBuilder::BuildListItems(const Object& list, const Slot& items, std::int32_t size, int depth,
                                      NrbfList& out) {
  const std::string& listName = stream_.layouts[list.layout].className;
  // A list without an items array is accepted only when it is empty.
  if (items.kind == SlotKind::Null) {
    if (size == 0) return true;
    return Fail("list object " + std::to_string(list.id) + " has no items array but a size of " +
                std::to_string(size));
  }
  std::uint32_t arrayIndex = 0;
  // Null was handled above, so what fails to resolve here is reported as a primitive.
  if (!Resolve(items, arrayIndex)) return Mismatch({listName, kNrbfListItemsMember}, "an array", "a primitive", nullptr);
  const Object& array = stream_.objects[arrayIndex];
  if (array.kind != ObjectKind::Array) {
    return Mismatch({listName, kNrbfListItemsMember}, "an array", DescribeKind(array.kind), &array);
  }
  // Equality is allowed: a full list has no spare capacity.
  if (size > array.length) {
    return Fail("list object " + std::to_string(list.id) + " has a size of " + std::to_string(size) +
                " beyond its capacity of " + std::to_string(array.length));
  }
  // The array length may come from a null run of a few bytes, so it says little about the size of
  // the input. The budget has to be checked before Reserve.
  if (!Charge(sizeof(std::shared_ptr<NrbfRecord>) * static_cast<std::size_t>(size))) return false;
  out.Reserve(static_cast<std::size_t>(size));
  // Items past the size are spare capacity: not part of the list.
  for (const Slot& slot : array.slots) {
    const auto filled = static_cast<std::int32_t>(out.Items().size());
    if (filled >= size) break;
    if (slot.kind == SlotKind::NullRun || slot.kind == SlotKind::Null) {
      // A run may reach into the spare capacity and is cut at the size. With size 3 and slots of
      // one record and a run of 5, filled is 1, so min(5, 2) adds two nulls.
      const std::int32_t nulls = slot.kind == SlotKind::Null ? 1 : std::min(slot.count, size - filled);
      for (std::int32_t i = 0; i < nulls; ++i) out.Add(nullptr);
      continue;
    }
    std::uint32_t itemIndex = 0;
    const Where where{listName, "item"};
    if (!Resolve(slot, itemIndex)) return Mismatch(where, "a record", "a primitive", nullptr);
    const Object& item = stream_.objects[itemIndex];
    if (item.kind != ObjectKind::Class) return Mismatch(where, "a record", DescribeKind(item.kind), &item);
    // Lists hold records or nulls only; an enumeration or a list as an item is an error.
    if (ShapeOf(item) != Shape::Record) return Mismatch(where, "a record", "an enumeration or list", &item);
    std::shared_ptr<NrbfRecord> record;
    if (!BuildRecord(itemIndex, depth + 1, record)) return false;
    out.Add(std::move(record));
  }
  return true;
}

// Stores the values and their type name in built_, where BuildObjectValue picks them up. Begin is
// not needed: the elements must be enumerations, which lead to no further objects, so there can be
// neither a cycle nor deeper nesting.
bool NrbfGraphBuilder::BuildEnumArray(std::uint32_t index, const Where& where) {
  Built& built = built_[index];
  if (built.state == State::Done) return true;
  const Object& array = stream_.objects[index];
  // The charge uses the declared length, while the reserve below uses the slots present, so a long
  // null run reserves room for one slot before it is rejected.
  if (!Charge(sizeof(std::int32_t) * static_cast<std::size_t>(array.length) + sizeof(std::vector<std::int32_t>))) {
    return false;
  }
  std::vector<std::int32_t> values;
  values.reserve(array.slots.size());
  std::string type = array.element.className;
  for (const Slot& slot : array.slots) {
    std::uint32_t elementIndex = 0;
    // Enumeration values cannot be null, so a null or a run of nulls fails here along with bare
    // primitives.
    if (!Resolve(slot, elementIndex)) {
      return Mismatch(where, "enumeration values", slot.kind == SlotKind::Primitive ? "a primitive" : "a null",
                      &array);
    }
    const Object& element = stream_.objects[elementIndex];
    std::int32_t value = 0;
    if (element.kind != ObjectKind::Class || !EnumValueOf(element, value)) {
      return Mismatch(where, "enumeration values", DescribeKind(element.kind), &element);
    }
    // An array of System.Object names no element type; its values do.
    if (type.empty()) type = stream_.layouts[element.layout].className;
    values.push_back(value);
  }
  if (!Charge(type.size())) return false;
  built_[index].enums = std::make_shared<const std::vector<std::int32_t>>(std::move(values));
  built_[index].enumType = std::move(type);
  built_[index].state = State::Done;
  return true;
}

bool NrbfGraphBuilder::BuildValue(const MemberType& declared, const Slot& slot, int depth, const Where& where,
                                  NrbfValue& out) {
  switch (slot.kind) {
    case SlotKind::Primitive:
      // A primitive may stand in a member declared as a primitive or as System.Object; in a
      // string, class or array member it is an error.
      if (declared.binary != NrbfBinaryType::Primitive && declared.binary != NrbfBinaryType::Object) {
        return Mismatch(where, "an object", "a primitive value", nullptr);  // MemberPrimitiveTyped
      }
      out = PrimitiveOf(slot);
      return true;
    case SlotKind::Null:
    case SlotKind::NullRun:
      // The declared type is the only type information a null has, so it is passed on.
      out = NullOf(declared);
      return true;
    case SlotKind::Reference:
    case SlotKind::Inline:
      break;
  }
  std::uint32_t index = 0;
  // The result can be ignored: only references and inline objects get this far, and Resolve
  // succeeds for both.
  Resolve(slot, index);
  return BuildObjectValue(declared, index, depth, where, out);
}

bool NrbfGraphBuilder::BuildObjectValue(const MemberType& declared, std::uint32_t index, int depth,
                                        const Where& where, NrbfValue& out) {
  Declared category = Declared::Object;
  switch (declared.binary) {
    case NrbfBinaryType::Primitive: category = Declared::Primitive; break;
    case NrbfBinaryType::String: category = Declared::String; break;
    case NrbfBinaryType::Object: category = Declared::Object; break;
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
    case NrbfBinaryType::PrimitiveArray: category = Declared::Array; break;
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
      // The name decides between the three: a generic list name gives List, "Game.Color[]" gives
      // Array and "Game.Color" gives Class. Records and enumerations share Class, since the
      // declaration does not tell them apart.
      category = NrbfIsListClass(declared.className) ? Declared::List
                 : IsArrayName(declared.className)   ? Declared::Array
                                                     : Declared::Class;
      break;
  }
  // A System.Object member takes any kind of object below. A member declared primitive matches no
  // branch, so an object found there is always a mismatch.
  const bool untyped = category == Declared::Object;
  const char* expected = DescribeDeclared(static_cast<int>(category));
  const Object& object = stream_.objects[index];
  switch (object.kind) {
    case ObjectKind::String:
      if (category != Declared::String && !untyped) return Mismatch(where, expected, "a string", &object);
      out = NrbfValue::String(object.text);
      return true;
    case ObjectKind::Array:
      if (category != Declared::Array && !untyped) return Mismatch(where, expected, "an array", &object);
      // Array members are supported only as arrays of enumeration values. The items array of a
      // list does not come through here; BuildListItems reads it directly.
      if (!BuildEnumArray(index, where)) return false;
      out = NrbfValue::EnumArray(built_[index].enumType, built_[index].enums);
      return true;
    case ObjectKind::Class:
      break;
  }
  const std::string& className = stream_.layouts[object.layout].className;
  switch (ShapeOf(object)) {
    case Shape::Enum: {
      if (category != Declared::Class && !untyped) return Mismatch(where, expected, "an enumeration", &object);
      std::int32_t value = 0;
      // ShapeOf has already run the same test on this object, so this call succeeds.
      EnumValueOf(object, value);
      out = NrbfValue::Enum(className, value);
      return true;
    }
    case Shape::List: {
      if (category != Declared::List && !untyped) return Mismatch(where, expected, "a list", &object);
      std::shared_ptr<NrbfList> list;
      // A list takes up a level of its own: in a root record at depth 1, a member list is at 2 and
      // its items are at 3.
      if (!BuildList(index, depth + 1, list)) return false;
      out = NrbfValue::List(std::move(list));
      return true;
    }
    case Shape::Record: {
      if (category != Declared::Class && !untyped) return Mismatch(where, expected, "a record", &object);
      std::shared_ptr<NrbfRecord> record;
      if (!BuildRecord(index, depth + 1, record)) return false;
      // The value carries the declared class while the record keeps its actual one, so a derived
      // object in a base-class member retains both names. An untyped member has only the actual
      // class to offer.
      out = NrbfValue::Object(untyped ? className : declared.className, std::move(record));
      return true;
    }
  }
  return false;
}

// Keeps as much of the declared type as the name gives, so that a null string, list, enumeration
// array or record remains distinguishable. Other declarations give a plain null.
NrbfValue NrbfGraphBuilder::NullOf(const MemberType& declared) const {
  switch (declared.binary) {
    case NrbfBinaryType::String: return NrbfValue::NullString();
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
      if (NrbfIsListClass(declared.className)) {
        // An element class that cannot be extracted becomes an empty name here, whereas BuildList
        // fails for such a list.
        return NrbfValue::NullList(NrbfListElementClass(declared.className).value_or(std::string()));
      }
      if (IsArrayName(declared.className)) {
        // Drops the "[]": "Game.Color[]" gives element type "Game.Color".
        return NrbfValue::NullEnumArray(declared.className.substr(0, declared.className.size() - 2));
      }
      return NrbfValue::Object(declared.className, nullptr);
    default:
      return NrbfValue::Null();
  }
}

// The slot holds raw bits, and 32-bit types use the low half: 0xFFFFFFFF is -1 as Int32, and
// 0x3FC00000 is 1.5 as Single.
NrbfValue NrbfGraphBuilder::PrimitiveOf(const Slot& slot) const {
  switch (slot.primitive) {
    case NrbfPrimitiveType::Boolean: return NrbfValue::Bool(slot.bits != 0);
    case NrbfPrimitiveType::Int32:
      return NrbfValue::Int32(static_cast<std::int32_t>(static_cast<std::uint32_t>(slot.bits)));
    case NrbfPrimitiveType::Int64: return NrbfValue::Int64(static_cast<std::int64_t>(slot.bits));
    case NrbfPrimitiveType::Single:
      return NrbfValue::Float(std::bit_cast<float>(static_cast<std::uint32_t>(slot.bits)));
    case NrbfPrimitiveType::Double: return NrbfValue::Double(std::bit_cast<double>(slot.bits));
    default: return NrbfValue::Null();
  }
}

// Turns a slot into an index into stream_.objects. Inline slots hold the index itself, references
// hold an object id that must be looked up. Returns false and leaves the index alone for
// primitives and nulls.
bool NrbfGraphBuilder::Resolve(const Slot& slot, std::uint32_t& index) const {
  if (slot.kind == SlotKind::Inline) {
    index = slot.object;
    return true;
  }
  if (slot.kind != SlotKind::Reference) return false;
  // The parser has checked that every reference resolves.
  index = stream_.objectsById.at(slot.id);
  return true;
}

// Call this only for class objects. The list name is tested first, then the enumeration layout;
// whatever is left is a record.
NrbfGraphBuilder::Shape NrbfGraphBuilder::ShapeOf(const Object& object) const {
  const auto& layout = stream_.layouts[object.layout];
  if (NrbfIsListClass(layout.className)) return Shape::List;
  std::int32_t value = 0;
  return EnumValueOf(object, value) ? Shape::Enum : Shape::Record;
}

// Recognises an enumeration by its form alone: a single member value__ holding an Int32. With any
// other primitive type there, the object counts as a record. The output is written only on
// success.
bool NrbfGraphBuilder::EnumValueOf(const Object& object, std::int32_t& value) const {
  const auto& layout = stream_.layouts[object.layout];
  if (layout.memberNames.size() != 1 || layout.memberNames[0] != kNrbfEnumValueMember) return false;
  if (object.slots.size() != 1) return false;
  const Slot& slot = object.slots[0];
  if (slot.kind != SlotKind::Primitive || slot.primitive != NrbfPrimitiveType::Int32) return false;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot.bits));
  return true;
}

// Calls the visitor once per member, expanding null runs: slots of a value, a run of 2 and a value
// give indices 0 to 3. A visitor that returns false ends the walk, and the caller gets false.
template <typename Visit>
bool NrbfGraphBuilder::ForEachMember(const Object& object, Visit visit) const {
  std::size_t member = 0;
  for (const Slot& slot : object.slots) {
    if (slot.kind != SlotKind::NullRun) {
      if (!visit(member++, slot)) return false;
      continue;
    }
    // Each null of a run is passed as this default slot, so visitors need no handling for runs.
    const Slot null;
    for (std::int32_t i = 0; i < slot.count; ++i) {
      if (!visit(member++, null)) return false;
    }
  }
  return true;
}

bool NrbfGraphBuilder::FindMember(const Object& object, std::string_view name, Slot& found) const {
  const auto& names = stream_.layouts[object.layout].memberNames;
  const auto position = std::find(names.begin(), names.end(), name);
  if (position == names.end()) return false;
  const auto wanted = static_cast<std::size_t>(position - names.begin());
  // Slot positions differ from member positions once a null run occurs, so the slots cannot be
  // indexed directly. False only stops the walk at the wanted member, which is why the result is
  // ignored.
  ForEachMember(object, [&](std::size_t member, const Slot& slot) {
    if (member != wanted) return true;
    found = slot;
    return false;
  });
  return true;
}

// Marks an object as under construction; the caller must have handled Done already. An object
// reached twice by separate paths is Done by the second visit, but with A holding B and B holding
// A, A is still Building when it is reached again.
bool NrbfGraphBuilder::Begin(std::uint32_t index, int depth) {
  const Object& object = stream_.objects[index];
  // Depth kMaxDepth itself is still allowed. The limit bounds the recursion and so the use of the
  // call stack.
  if (depth > kMaxDepth) return Fail("object graph nested deeper than " + std::to_string(kMaxDepth));
  if (built_[index].state == State::Building) {
    return Fail("object " + std::to_string(object.id) + " refers back to itself");
  }
  built_[index].state = State::Building;
  return true;
}

// Adds up an estimate of the memory for the whole build and never gives any back. Call it before
// the allocation it covers; using the budget exactly is still accepted.
bool NrbfGraphBuilder::Charge(std::size_t bytes) {
  used_ += bytes;
  if (used_ <= budget_) return true;
  return Fail("object graph is too large for a stream of its size");
}

// The object is null when the slot held no object to point at; the message then leaves out the id
// and offset. Returns false like Fail, so callers can return it directly.
bool NrbfGraphBuilder::Mismatch(const Where& where, std::string_view expected, std::string_view found,
                                const Object* object) {
  std::string message = "member " + std::string(where.member) + " of " + std::string(where.owner) + ": expected " +
                        std::string(expected) + ", found " + std::string(found);
  if (object) message += " (object " + std::to_string(object->id) + " at offset " + std::to_string(object->offset) + ")";
  return Fail(std::move(message));
}

bool NrbfGraphBuilder::Fail(std::string error) {
  // The first error is the one closest to the cause, so later ones do not replace it.
  if (error_.empty()) error_ = std::move(error);
  return false;
}

}  // namespace engine
