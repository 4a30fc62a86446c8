/*
 * Holds one table of record classes for the whole process and searches it by kind, by name or by
 * the type of a given record. Create runs the factory of the entry it finds, so the callers never
 * need the concrete class. The searches are linear and hand out pointers into the table, which a
 * later Register or Unregister can invalidate.
 */
#include "game/foundation/economy/GoodRecordRegistry.h"

#include <algorithm>
#include <array>

namespace farm {

namespace {

// Built on first use, so registrations made during static initialisation find it ready.
std::vector<GoodRecordClass>& Classes() {
  static std::vector<GoodRecordClass> classes;
  return classes;
}

// A derived record must count as its line's class; the order decides between two that both match.
constexpr std::array<GoodTypes, GoodTypesCount> kRecordTestOrder = {
    GoodTypes::Bread, GoodTypes::Jam, GoodTypes::Eggs, GoodTypes::Salad, GoodTypes::Milk, GoodTypes::Honey};

}  // namespace

void GoodRecordRegistry::Register(GoodRecordClass recordClass) {
  auto& classes = Classes();
  auto same = std::find_if(classes.begin(), classes.end(),
                           [&](const GoodRecordClass& c) { return c.className == recordClass.className; });
  if (same != classes.end()) {
    *same = std::move(recordClass);
    return;
  }
  classes.push_back(std::move(recordClass));
}

void GoodRecordRegistry::Unregister(std::string_view className) {
  auto& classes = Classes();
  std::erase_if(classes, [&](const GoodRecordClass& c) { return c.className == className; });
}

const GoodRecordClass* GoodRecordRegistry::ForGoodType(GoodTypes goodType) {
  // The first match wins: of two classes registered for the same kind, the later one is not found
  // by kind.
  for (const auto& c : Classes()) {
    if (c.goodType == goodType) return &c;
  }
  return nullptr;
}

const GoodRecordClass* GoodRecordRegistry::ForClassName(std::string_view className) {
  for (const auto& c : Classes()) {
    if (c.className == className) return &c;
  }
  return nullptr;
}

const GoodRecordClass* GoodRecordRegistry::ForRecord(const GoodData& data) {
  for (GoodTypes goodType : kRecordTestOrder) {
    const GoodRecordClass* c = ForGoodType(goodType);
    // The object's C++ type decides, not its goodType field: a record derived from the Jam class
    // counts as Jam even if its field says Bread.
    if (c && c->matches && c->matches(data)) return c;
  }
  return nullptr;
}

const GoodRecordClass* GoodRecordRegistry::ExactClassOf(const GoodData& data) {
  // Given a reference to a polymorphic object, typeid yields its real class, so a type derived
  // from a registered one does not match here.
  const std::type_index type(typeid(data));
  for (const auto& c : Classes()) {
    if (c.type == type) return &c;
  }
  return nullptr;
}

std::shared_ptr<GoodData> GoodRecordRegistry::Create(GoodTypes goodType) {
  const GoodRecordClass* c = ForGoodType(goodType);
  // An entry may have been registered without a factory; that also answers null.
  return c && c->create ? c->create() : nullptr;
}

std::shared_ptr<GoodData> GoodRecordRegistry::Create(std::string_view className) {
  const GoodRecordClass* c = ForClassName(className);
  return c && c->create ? c->create() : nullptr;
}

const std::vector<GoodRecordClass>& GoodRecordRegistry::All() { return Classes(); }

}  // namespace farm
