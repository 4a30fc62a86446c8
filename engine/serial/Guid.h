#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier, kept in the byte order of its text form.
class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

  // Version 4: random apart from the version and variant bits.
  static Guid NewGuid();
  template <std::uniform_random_bit_generator Generator>
  static Guid NewGuid(Generator& generator) {
    std::uniform_int_distribution<unsigned> byte(0, 255);
    Bytes bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(generator));
    return FromRandomBytes(bytes);
  }
  static Guid FromRandomBytes(Bytes bytes);

  // Reads the "D", "N", "B" and "P" forms, in either case.
  static std::optional<Guid> Parse(std::string_view text);

  const Bytes& ToBytes() const { return bytes_; }
  bool IsEmpty() const { return *this == Guid(); }

  // "D": xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx, lower case.
  std::string ToString() const { return ToString("D"); }
  // "N" (32 digits), "D", "B" ({D}) or "P" ((D)); anything else is taken as "D".
  std::string ToString(std::string_view format) const;

  constexpr auto operator<=>(const Guid&) const = default;

 private:
  Bytes bytes_{};
};

}  // namespace engine
