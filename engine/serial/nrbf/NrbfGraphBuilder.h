#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfParsedStream.h"
#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"

namespace engine {

// Links a parsed stream into the object model, starting at the root. Each
// object is built once and shared by every reference to it. It checks each
// value against the type its member declares, refuses cycles (the model holds
// trees with shared nodes), caps the depth, and stops when the graph would
// take more memory than `budget` bytes, so a few bytes of null runs or reused
// metadata cannot grow into a huge graph.
class NrbfGraphBuilder {
 public:
  static constexpr int kMaxDepth = 64;

  NrbfGraphBuilder(const NrbfParsedStream& stream, std::size_t budget) : stream_(stream), budget_(budget) {}

  NrbfResult<std::shared_ptr<NrbfRecord>> Build();

 private:
  using Slot = NrbfParsedStream::Slot;
  using MemberType = NrbfParsedStream::MemberType;
  using Object = NrbfParsedStream::Object;

  enum class Shape { Record, Enum, List };
  enum class Declared { Primitive, String, Object, List, Array, Class };
  enum class State : std::uint8_t { New, Building, Done };
  struct Built {
    State state = State::New;
    std::shared_ptr<NrbfRecord> record;
    std::shared_ptr<NrbfList> list;
    std::shared_ptr<const std::vector<std::int32_t>> enums;
    std::string enumType;
  };
  // Names the value being built, for messages.
  struct Where {
    std::string_view owner;
    std::string_view member;
  };

  bool BuildRecord(std::uint32_t index, int depth, std::shared_ptr<NrbfRecord>& out);
  bool BuildList(std::uint32_t index, int depth, std::shared_ptr<NrbfList>& out);
  bool BuildListItems(const Object& list, const Slot& items, std::int32_t size, int depth, NrbfList& out);
  bool BuildEnumArray(std::uint32_t index, const Where& where);
  bool BuildValue(const MemberType& declared, const Slot& slot, int depth, const Where& where, NrbfValue& out);
  bool BuildObjectValue(const MemberType& declared, std::uint32_t index, int depth, const Where& where,
                        NrbfValue& out);
  NrbfValue NullOf(const MemberType& declared) const;
  NrbfValue PrimitiveOf(const Slot& slot) const;

  bool Resolve(const Slot& slot, std::uint32_t& index) const;
  Shape ShapeOf(const Object& object) const;
  bool EnumValueOf(const Object& object, std::int32_t& value) const;
  // The slot of each member in turn; a null run gives one null per member it covers.
  template <typename Visit>
  bool ForEachMember(const Object& object, Visit visit) const;
  bool FindMember(const Object& object, std::string_view name, Slot& slot) const;

  bool Begin(std::uint32_t index, int depth);
  bool Charge(std::size_t bytes);
  bool Mismatch(const Where& where, std::string_view expected, std::string_view found, const Object* object);
  bool Fail(std::string error);

  const NrbfParsedStream& stream_;
  std::size_t budget_;
  std::size_t used_ = 0;
  std::vector<Built> built_;
  std::string error_;
};

}  // namespace engine
