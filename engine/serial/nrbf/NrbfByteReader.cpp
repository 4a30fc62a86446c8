/*
 * Reads scalars and length-prefixed strings from a byte span through one moving offset. The
 * multi-byte integers go through ReadLittleEndian and both string calls through ReadStringLength,
 * so the bounds checks sit there and in ReadByte. The offset never passes the end of the span,
 * which keeps the subtraction in Remaining from wrapping.
 */
#include "engine/serial/nrbf/NrbfByteReader.h"

namespace engine {

bool NrbfByteReader::ReadByte(std::uint8_t& out) {
  if (Remaining() < 1) return false;
  out = bytes_[offset_++];
  return true;
}

bool NrbfByteReader::ReadInt32(std::int32_t& out) {
  std::uint64_t raw = 0;
  if (!ReadLittleEndian(raw, 4)) return false;
  // Narrowing to 32 unsigned bits first keeps the sign: FF FF FF FF becomes -1, not 4294967295.
  out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
  return true;
}

bool NrbfByteReader::ReadInt64(std::int64_t& out) {
  std::uint64_t raw = 0;
  if (!ReadLittleEndian(raw, 8)) return false;
  out = static_cast<std::int64_t>(raw);
  return true;
}

bool NrbfByteReader::ReadUInt32(std::uint32_t& out) {
  std::uint64_t raw = 0;
  if (!ReadLittleEndian(raw, 4)) return false;
  out = static_cast<std::uint32_t>(raw);
  return true;
}

bool NrbfByteReader::ReadUInt64(std::uint64_t& out) { return ReadLittleEndian(out, 8); }

NrbfByteReader::StringStatus NrbfByteReader::ReadString(std::string& out) {
  std::size_t length = 0;
  const StringStatus status = ReadStringLength(length);
  if (status != StringStatus::Ok) return status;
  // ReadStringLength has already checked that this many bytes remain.
  const auto* begin = reinterpret_cast<const char*>(bytes_.data() + offset_);
  out.assign(begin, length);
  offset_ += length;
  return StringStatus::Ok;
}

NrbfByteReader::StringStatus NrbfByteReader::SkipString() {
  std::size_t length = 0;
  const StringStatus status = ReadStringLength(length);
  if (status == StringStatus::Ok) offset_ += length;
  return status;
}

NrbfByteReader::StringStatus NrbfByteReader::ReadStringLength(std::size_t& length) {
  // A failure at any group returns here, so a bad string consumes nothing.
  const std::size_t start = offset_;
  std::uint32_t value = 0;
  for (int group = 0; group < 5; ++group) {
    std::uint8_t byte = 0;
    if (!ReadByte(byte)) {
      offset_ = start;
      return StringStatus::Truncated;
    }
    // The fifth group holds only the top bits of a 31-bit length.
    if (group == 4 && byte > 0x07) {
      offset_ = start;
      return StringStatus::BadLength;
    }
    // The low group comes first: AC 02 gives 0x2C + (2 << 7) = 300.
    value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
    if ((byte & 0x80) == 0) {
      if (value > Remaining()) {
        offset_ = start;
        return StringStatus::Truncated;
      }
      length = value;
      return StringStatus::Ok;
    }
  }
  offset_ = start;
  return StringStatus::BadLength;
}

bool NrbfByteReader::ReadLittleEndian(std::uint64_t& out, int size) {
  if (Remaining() < static_cast<std::size_t>(size)) return false;
  std::uint64_t value = 0;
  // The offset moves only after the whole value is read; 01 02 00 00 gives 513.
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
  offset_ += size;
  out = value;
  return true;
}

}  // namespace engine
