#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/NrbfByteWriter.h"
#include "engine/serial/nrbf/NrbfFormat.h"
#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"

namespace engine {

// Writes one object graph; lives for one NrbfWriter::Write.
//
// Objects go out breadth first: the root, then each referenced record, list,
// list item array and enumeration array in the order first met, each written
// once and referred to by id after that. Enumeration values are written inline
// where they occur. Ids count up from 1 (the root) in that order, the library
// taking 2, so the same graph always gives the same bytes.
class NrbfGraphWriter {
 public:
  explicit NrbfGraphWriter(std::string_view libraryName) : libraryName_(libraryName) {}

  NrbfResult<std::vector<std::uint8_t>> Write(const NrbfRecord& root);

 private:
  static constexpr std::int32_t kRootId = 1;
  static constexpr std::int32_t kLibraryId = 2;

  struct MemberType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
    std::string className;
    bool operator==(const MemberType&) const = default;
  };
  struct Layout {
    std::int32_t metadataId = 0;
    std::vector<std::string> names;
    std::vector<MemberType> types;
  };
  enum class PendingKind { Record, List, ListItems, EnumArray };
  struct Pending {
    PendingKind kind;
    const void* object;
    std::int32_t id;
    std::string typeName;  // element type of an enumeration array
  };

  bool WriteRecord(const NrbfRecord& record, std::int32_t id);
  bool WriteMemberValue(const NrbfValue& value);
  void WriteEnum(const std::string& type, std::int32_t value);
  void WriteList(const NrbfList& list, std::int32_t id);
  void WriteListItems(const NrbfList& list, std::int32_t id);
  void WriteEnumArray(const std::vector<std::int32_t>& values, const std::string& type, std::int32_t id);
  void WriteArrayHeader(std::int32_t id, std::int32_t length, const std::string& elementClass);
  void WriteItemReference(const NrbfRecord* item);
  void WriteNullRun(std::int32_t count);

  // Writes a class header: the full metadata the first time a class is met,
  // a ClassWithId after that. Fails when the class comes back with another layout.
  bool WriteClassHeader(std::int32_t id, const std::string& className, bool system, std::vector<std::string> names,
                        std::vector<MemberType> types);
  void WriteMemberTypes(const std::vector<MemberType>& types);
  bool MemberTypeOf(const std::string& className, const NrbfRecord::Member& member, MemberType& type);
  bool CheckRecord(const NrbfRecord& record);

  // The id of a shared object, queuing it when first met.
  std::int32_t Reference(PendingKind kind, const void* object, const std::string& typeName = {});
  bool Fail(std::string error);

  std::string libraryName_;
  NrbfByteWriter out_;
  std::int32_t nextId_ = kLibraryId + 1;
  std::map<std::pair<PendingKind, std::uintptr_t>, std::int32_t> ids_;
  std::unordered_map<std::string, Layout> layouts_;
  std::deque<Pending> pending_;
  std::string error_;
};

}  // namespace engine
