#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Bounded little-endian input. A read past the end fails and leaves the output
// untouched; nothing is allocated beyond the bytes that are really there.
class NrbfByteReader {
 public:
  explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  bool ReadByte(std::uint8_t& out);
  bool ReadInt32(std::int32_t& out);
  bool ReadInt64(std::int64_t& out);
  bool ReadUInt32(std::uint32_t& out);
  bool ReadUInt64(std::uint64_t& out);

  enum class StringStatus { Ok, Truncated, BadLength };
  // A LengthPrefixedString; its length must be at most 5 groups, below 2^31,
  // and within the bytes left.
  StringStatus ReadString(std::string& out);
  StringStatus SkipString();

 private:
  StringStatus ReadStringLength(std::size_t& length);
  bool ReadLittleEndian(std::uint64_t& out, int size);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace engine
