#pragma once
// Icon images: decoding one image of an icon group, and choosing from a group the image
// shown at 32 x 32 pixels.
#include <QImage>
#include <optional>
#include <vector>

#include "icons/icon_bytes.h"
#include "icons/icon_resources.h"

namespace icons {

// Images wider or taller than this are refused as damaged (icon directories cannot even
// describe more than 256).
constexpr int kMaxIconSide = 1024;

// One image of an icon: a DIB (1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed) with its
// AND mask, or a PNG stream. Transparent pixels (mask bit 1, or alpha 0) come out as 0. A
// 32-bit DIB whose alpha is all zero takes its transparency from the mask, as old writers
// meant. Nothing when the bytes are damaged or the image absurdly large.
std::optional<QImage> DecodeIconImage(Bytes data);  // Format_ARGB32

// The entry shown at 32 x 32: the exact size if there is one, else the nearest size
// (a larger one on a tie); among equal sizes the deepest colour, then the first.
// Nothing for an empty group.
std::optional<std::size_t> ChooseIconEntry(const std::vector<IconEntry>& entries);

// The chosen entry decoded and, when it is not 32 x 32, scaled smoothly to 32 x 32.
std::optional<QImage> IconAt32(const std::vector<IconEntry>& entries);  // Format_ARGB32

}  // namespace icons
