#pragma once
// Colour values as the program stores them: 0x00BBGGRR, red in the lowest byte, the
// classic desktop's colour integers. Plain values, free of any toolkit.
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor kWindowColour = 15781032;  // A8CCF0, the light blue of every window
constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kNavy = 0x800000;

constexpr TColor RGBValue(int r, int g, int b) {
  return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }
