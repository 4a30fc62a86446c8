/*
 * Appends scalars and strings to one growing byte buffer, lowest byte first, until Take moves the
 * buffer out; floating-point values are written as their exact bit patterns.
 */
#include "engine/serial/nrbf/NrbfByteWriter.h"

#include <bit>

namespace engine {

void NrbfByteWriter::WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }

void NrbfByteWriter::WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }

void NrbfByteWriter::WriteFloat(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

void NrbfByteWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8); }

void NrbfByteWriter::WriteString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    // The cast keeps the low seven bits plus the continuation bit: 300 is written as AC, then 02.
    WriteByte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfByteWriter::WriteLittleEndian(std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace engine
