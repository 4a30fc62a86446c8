#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Little-endian output of the format's scalar fields.
class NrbfByteWriter {
 public:
  void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  // A LengthPrefixedString: the UTF-8 length in 7-bit groups, low group first.
  void WriteString(std::string_view text);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void WriteLittleEndian(std::uint64_t value, int size);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
