#pragma once
// Colour texts ("FFFFFF": red, green, blue as two upper-case hexadecimal digits each),
// channel values 0..255 and colour values (red + 256 * green + 65536 * blue), and the
// rules for reading typed hexadecimal and decimal text.
#include <QString>
#include <optional>

#include "colour/colour_value.h"

struct SplitColour {
  QString redPair, greenPair, bluePair;
  int red = 0, green = 0, blue = 0;
};

// Characters 1-2 are red, 3-4 green, 5-6 blue. A pair that is missing or not hexadecimal
// reads as 0, so a damaged text can never stop a window from painting.
SplitColour SplitColourText(const QString& colourText);
QString JoinColourText(int red, int green, int blue);
TColor ColourTextToValue(const QString& colourText);
QString ValueToColourText(TColor value);
QString ChannelDecimalText(int value);
// A channel value as two upper-case hexadecimal digits.
QString ChannelPairText(int value);

// A hexadecimal text is valid when it is not empty and every character is a hexadecimal
// digit, either case. Values beyond the range of int saturate.
std::optional<long long> ReadHexText(const QString& text);
// A decimal text is valid when, after any leading blanks, it holds an optional "+" or "-"
// and one or more decimal digits and nothing else. Values saturate far outside 0..255.
std::optional<long long> ReadDecimalText(const QString& text);
