#pragma once
// Little-endian reads over untrusted bytes. Every piece is taken with Slice, which checks
// the range against what is there; the Le16/Le32 reads then index inside a checked piece.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace icons {

using Bytes = std::span<const std::uint8_t>;

// The bytes [offset, offset + length), or nothing when they are not all inside.
inline std::optional<Bytes> Slice(Bytes bytes, std::uint64_t offset, std::uint64_t length) {
  if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
  return bytes.subspan(std::size_t(offset), std::size_t(length));
}

// From offset to the end, or nothing when the offset is past the end.
inline std::optional<Bytes> Tail(Bytes bytes, std::uint64_t offset) {
  if (offset > bytes.size()) return std::nullopt;
  return bytes.subspan(std::size_t(offset));
}

inline std::uint16_t Le16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

inline std::uint32_t Le32(Bytes b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

}  // namespace icons
