#pragma once
// The arithmetic of the screen colour picker: which 11 x 11 block of the screen is read
// for a cursor position, the five-times magnified view with its cross-hair, and the
// colours of the rainbow strip along the bottom of the window.
#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

#include "colour/colour_value.h"

// The block of screen pixels read around the cursor, and the magnified view of it.
constexpr int kSampleSize = 11;
constexpr int kZoomFactor = 5;
constexpr int kZoomSize = kSampleSize * kZoomFactor;  // 55
// The sample pixel whose colour is picked: the centre of the block.
constexpr int kSampleCentre = 5;

// A rectangle as (left, top, right, bottom), right and bottom excluded.
struct SampleBounds {
  int left = 0, top = 0, right = 0, bottom = 0;
  QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
  friend bool operator==(const SampleBounds&, const SampleBounds&) = default;
};

// The 11 x 11 screen rectangle read for the cursor at screen point (sx, sy): centred on the
// cursor, but pushed back inside a screen of the given size near its edges, so that the
// block then stops at the edge and its centre is no longer under the cursor.
SampleBounds SampleRect(int sx, int sy, int screenWidth, int screenHeight);

// Fills the 55 x 55 zoom image with each sample pixel as a 5 x 5 block and draws the black
// cross-hair over the block of the centre pixel. zoom is (re)made 55 x 55 when it is not.
void MagnifySample(const QImage& sample, QImage& zoom);

// The colour of column i of a rainbow strip `width` columns wide: red, yellow, green, cyan,
// blue, magenta and, with wrap, back to red. Nothing for a column left unpainted (a single
// left-over column, or every column of a strip too narrow to hold the ramps).
std::optional<TColor> SpectrumColumnColour(int i, int width, bool wrap);

// The colours of every column of such a strip.
std::vector<std::optional<TColor>> SpectrumColumns(int width, bool wrap);
