#include "icons/icon_image.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace icons {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Be32(Bytes b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
         std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

bool IsPng(Bytes data) {
  return data.size() >= 8 && std::memcmp(data.data(), kPngSignature, 8) == 0;
}

// Pixels with no alpha carry no colour, so that equal icons compare equal.
void ClearTransparentPixels(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) == 0) row[x] = 0;
  }
}

std::optional<QImage> DecodePng(Bytes data) {
  // The size is read from the header before the decoder is trusted with the stream.
  const auto head = Slice(data, 0, 24);
  if (!head || std::memcmp(head->data() + 12, "IHDR", 4) != 0 || data.size() > INT_MAX)
    return std::nullopt;
  const std::uint32_t width = Be32(*head, 16), height = Be32(*head, 20);
  if (width == 0 || height == 0 || width > kMaxIconSide || height > kMaxIconSide)
    return std::nullopt;
  QImage image;
  if (!image.loadFromData(data.data(), int(data.size()), "PNG")) return std::nullopt;
  if (image.width() != int(width) || image.height() != int(height)) return std::nullopt;
  image = image.convertToFormat(QImage::Format_ARGB32);
  ClearTransparentPixels(image);
  return image;
}

std::uint8_t Widen5(unsigned v) { return std::uint8_t(v << 3 | v >> 2); }

// A device-independent bitmap without file header: a 40-byte (or longer) information
// header whose height counts the colour and mask images together, a colour table, the
// colour rows bottom-up, then the 1-bit AND mask rows bottom-up.
std::optional<QImage> DecodeDib(Bytes data) {
  const auto head = Slice(data, 0, 40);
  if (!head) return std::nullopt;
  const std::uint32_t headerSize = Le32(*head, 0);
  const std::int32_t width = std::int32_t(Le32(*head, 4));
  const std::int32_t doubleHeight = std::int32_t(Le32(*head, 8));
  const int bits = Le16(*head, 14);
  const std::uint32_t compression = Le32(*head, 16);
  const std::uint32_t coloursUsed = Le32(*head, 32);
  const int height = doubleHeight / 2;
  if (headerSize < 40 || compression != 0 || width <= 0 || width > kMaxIconSide || height <= 0 ||
      height > kMaxIconSide)
    return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return std::nullopt;

  // Palette images have 2^bits entries unless fewer are used; deeper images may carry an
  // optional table, which is skipped.
  const std::uint32_t fullPalette = bits <= 8 ? 1u << bits : 0;
  const std::uint32_t tableCount =
      bits <= 8 ? (coloursUsed && coloursUsed < fullPalette ? coloursUsed : fullPalette)
                : coloursUsed;
  const auto table = Slice(data, headerSize, std::uint64_t(tableCount) * 4);
  if (!table) return std::nullopt;
  const std::uint64_t colourStride = (std::uint64_t(width) * bits + 31) / 32 * 4;
  const std::uint64_t maskStride = (std::uint64_t(width) + 31) / 32 * 4;
  const std::uint64_t colourAt = std::uint64_t(headerSize) + table->size();
  const auto colour = Slice(data, colourAt, colourStride * height);
  if (!colour) return std::nullopt;
  // Some writers leave the mask out of 32-bit images; those pixels are then opaque.
  const auto mask = Slice(data, colourAt + colour->size(), maskStride * height);

  bool anyAlpha = false;
  if (bits == 32)
    for (std::size_t at = 3; at < colour->size() && !anyAlpha; at += 4)
      anyAlpha = (*colour)[at] != 0;

  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return std::nullopt;
  for (int y = 0; y < height; ++y) {
    const Bytes row =
        colour->subspan(std::size_t(colourStride) * (height - 1 - y), std::size_t(colourStride));
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      int r = 0, g = 0, b = 0, a = 255;
      if (bits <= 8) {
        const int perByte = 8 / bits;
        const unsigned index =
            row[std::size_t(x / perByte)] >> (8 - bits * (x % perByte + 1)) & ((1u << bits) - 1);
        if (index < tableCount)
          std::tie(b, g, r) = std::tuple(int((*table)[index * 4]), int((*table)[index * 4 + 1]),
                                         int((*table)[index * 4 + 2]));
      } else if (bits == 16) {
        const unsigned v = Le16(row, std::size_t(x) * 2);
        r = Widen5(v >> 10 & 31), g = Widen5(v >> 5 & 31), b = Widen5(v & 31);
      } else {
        const std::size_t at = std::size_t(x) * (bits / 8);
        b = row[at], g = row[at + 1], r = row[at + 2];
        if (anyAlpha) a = row[at + 3];
      }
      if (!anyAlpha && mask) {
        const Bytes maskRow =
            mask->subspan(std::size_t(maskStride) * (height - 1 - y), std::size_t(maskStride));
        if (maskRow[std::size_t(x / 8)] & (0x80 >> (x % 8))) a = 0;
      }
      out[x] = a == 0 ? 0 : qRgba(r, g, b, a);
    }
  }
  return image;
}

}  // namespace

std::optional<QImage> DecodeIconImage(Bytes data) {
  return IsPng(data) ? DecodePng(data) : DecodeDib(data);
}

std::optional<std::size_t> ChooseIconEntry(const std::vector<IconEntry>& entries) {
  std::optional<std::size_t> best;
  // Smaller keys win: distance from 32 x 32, shallower colour, smaller than 32.
  auto key = [](const IconEntry& e) {
    return std::tuple(std::abs(e.width - 32) + std::abs(e.height - 32), -e.depth, e.width < 32);
  };
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!best || key(entries[i]) < key(entries[*best])) best = i;
  return best;
}

std::optional<QImage> IconAt32(const std::vector<IconEntry>& entries) {
  const auto chosen = ChooseIconEntry(entries);
  if (!chosen) return std::nullopt;
  auto image = DecodeIconImage(entries[*chosen].data);
  if (!image || image->size() == QSize(32, 32)) return image;
  // Scaling blends neighbours, which is only right on premultiplied pixels.
  return image->convertToFormat(QImage::Format_ARGB32_Premultiplied)
      .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace icons
