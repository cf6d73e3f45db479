/*
 * Computes the screen rectangle sampled around the cursor, enlarges a sample image into the zoom
 * view, and works out the rainbow strip one column at a time. SampleRect and MagnifySample share
 * kSampleSize and kSampleCentre, so the pixel at the centre of the rectangle is the block marked
 * by the cross-hair. SpectrumColumns only calls SpectrumColumnColour for each column.
 */
#include "references/screen_sample.h"

#include <algorithm>

SampleBounds SampleRect(int sx, int sy, int screenWidth, int screenHeight) {
  int left = std::max(sx - kSampleCentre, 0);
  int top = std::max(sy - kSampleCentre, 0);
  // Near the far edge the block is pulled back inside: with sx = 1915 on a screen 1920 wide, left
  // would be 1910, and 1910 + 11 > 1920, so left becomes 1909 and right becomes 1920.
  if (left + kSampleSize > screenWidth) left = screenWidth - kSampleSize;
  if (top + kSampleSize > screenHeight) top = screenHeight - kSampleSize;
  return {left, top, left + kSampleSize, top + kSampleSize};
}

void MagnifySample(const QImage& sample, QImage& zoom) {
  if (zoom.size() != QSize(kZoomSize, kZoomSize) || zoom.format() != QImage::Format_RGB32)
    zoom = QImage(kZoomSize, kZoomSize, QImage::Format_RGB32);
  for (int j = 0; j < kSampleSize; ++j) {
    for (int i = 0; i < kSampleSize; ++i) {
      // Pixels past a sample smaller than 11 x 11 come out black, and setting the top byte makes
      // every copied pixel fully opaque in the RGB32 zoom.
      const QRgb colour = i < sample.width() && j < sample.height()
                              ? (sample.pixel(i, j) | 0xFF000000u)
                              : qRgb(0, 0, 0);
      // Each sample pixel fills a 5 x 5 block: pixel (2, 3) covers zoom columns 10 to 14 and rows
      // 15 to 19.
      for (int y = j * kZoomFactor; y < (j + 1) * kZoomFactor; ++y) {
        auto* line = reinterpret_cast<QRgb*>(zoom.scanLine(y));
        std::fill(line + i * kZoomFactor, line + (i + 1) * kZoomFactor, colour);
      }
    }
  }
  // The cross-hair: nine pixels each way through the middle of the centre pixel's block.
  const int middle = kSampleCentre * kZoomFactor + kZoomFactor / 2;  // 27
  // d from -4 to 4 draws 9 pixels each way, zoom rows and columns 23 to 31, over the centre block
  // that runs from 25 to 29.
  for (int d = -4; d <= 4; ++d) {
    zoom.setPixel(middle, middle + d, qRgb(0, 0, 0));
    zoom.setPixel(middle + d, middle, qRgb(0, 0, 0));
  }
}

std::optional<TColor> SpectrumColumnColour(int i, int width, bool wrap) {
  const int n = wrap ? 6 : 5;
  const int a = width / n;  // columns per hue ramp
  // A strip narrower than two columns per ramp (under 10 columns, or 12 with wrap) gives nothing
  // for any column.
  if (a < 2 || i < 0 || i >= width) return std::nullopt;
  const int r = width % n;
  const int k = a - r;
  const int s = 255 / a;
  // Example: width 62 without wrap gives a = 12, r = 2, k = 10, s = 21 and s1 = 23; columns 60 and
  // 61 are left over.
  const int s1 = 255 / (a - 1);
  const auto cut = [](int v) { return std::clamp(v, 0, 255); };

  const int segment = i / a;
  if (segment >= n) {
    // Left-over columns past the last ramp: painted only when there are two or more.
    if (r < 2) return std::nullopt;
    return wrap ? RGBValue(255, 0, 0) : RGBValue(255, 0, 255);
  }
  const int j = i - segment * a;
  const bool last = j == a - 1;
  // Every ramp ends exactly on its pure colour, and the strip starts on pure red.
  const int rising = last ? 255 : cut(s * j + k);
  const int falling = last ? 0 : cut(255 - s * j + r);
  switch (segment) {
    case 0: {
      // The first ramp uses the steeper step s1 so that green climbs from exactly 0 at column 0 to
      // 255 at its last column.
      const int green = j == 0 ? 0 : last ? 255 : cut(s1 * j + k);
      return RGBValue(255, green, 0);
    }
    // Width 300 without wrap: a = 60, so column 65 is segment 1, j = 5, and red falls to 255 - 4 *
    // 5 = 235.
    case 1: return RGBValue(falling, 255, 0);
    case 2: return RGBValue(0, 255, rising);
    case 3: return RGBValue(0, falling, 255);
    case 4: return RGBValue(rising, 0, 255);
    default: return RGBValue(255, 0, falling);
  }
}

std::vector<std::optional<TColor>> SpectrumColumns(int width, bool wrap) {
  std::vector<std::optional<TColor>> columns;
  // A negative width reserves nothing and returns an empty vector.
  columns.reserve(std::max(width, 0));
  for (int i = 0; i < width; ++i) columns.push_back(SpectrumColumnColour(i, width, wrap));
  return columns;
}
