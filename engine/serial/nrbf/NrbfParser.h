#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/NrbfByteReader.h"
#include "engine/serial/nrbf/NrbfParsedStream.h"
#include "engine/serial/nrbf/NrbfResult.h"

namespace engine {

// Reads untrusted bytes into an NrbfParsedStream. Every count and length is
// checked against the bytes left before anything is sized by it, inline
// nesting is capped, and ids must be unique and resolve; the first fault ends
// the parse with a message naming its offset.
class NrbfParser {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::int32_t kMaxArrayLength = 1 << 24;
  static constexpr std::int32_t kMaxMembers = 4096;

  explicit NrbfParser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  NrbfResult<NrbfParsedStream> Parse();

 private:
  using Slot = NrbfParsedStream::Slot;
  using MemberType = NrbfParsedStream::MemberType;

  bool ParseHeader();
  bool ParseTopLevel();
  bool ParseObject(std::uint8_t type, std::size_t start, int depth, std::uint32_t& index);
  bool ParseClass(bool system, bool typed, std::size_t start, int depth, std::uint32_t& index);
  bool ParseClassWithId(std::size_t start, int depth, std::uint32_t& index);
  bool ParseMembers(std::uint32_t index, int depth);
  bool ParseString(std::size_t start, std::uint32_t& index);
  bool ParseBinaryArray(std::size_t start, int depth, std::uint32_t& index);
  bool ParseSingleArray(NrbfBinaryType element, std::size_t start, int depth, std::uint32_t& index);
  bool ParseElements(std::uint32_t index, int depth);
  bool ParseLibrary(std::size_t start);

  // The record holding a value that is not an untyped primitive. `room` is how
  // many values are left to fill, which bounds a null run.
  bool ParseValueRecord(int depth, std::int64_t room, Slot& slot);
  bool ParsePrimitive(NrbfPrimitiveType type, Slot& slot);
  bool ParseTypedPrimitive(Slot& slot);
  bool ParseMemberType(NrbfBinaryType binary, std::string_view member, MemberType& type);
  bool ParseBinaryType(std::uint8_t& out, std::string_view member);
  bool ParseCount(std::int32_t& count, std::int32_t limit, std::size_t bytesPerItem, const char* what);

  std::uint32_t AddObject(NrbfParsedStream::Object object);
  bool Register(std::int32_t id, std::uint32_t index, std::size_t start);
  bool ReadInt32(std::int32_t& out);
  bool ReadByte(std::uint8_t& out);
  bool ReadString(std::string& out, const char* what);
  bool Fail(const std::string& message, std::size_t offset);

  NrbfByteReader in_;
  NrbfParsedStream stream_;
  std::unordered_set<std::int32_t> libraries_;
  std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, offset
  std::string error_;
};

}  // namespace engine
