/*
 * Converts between colour texts, channel values and packed colour values, and parses typed
 * hexadecimal and decimal text. Splitting and joining work pair by pair, and the readers stop
 * growing a value once it reaches the saturation bound.
 */
#include "colour/colour_text.h"

namespace {

int HexDigit(QChar c) {
  const ushort u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

bool IsDecimalDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Once a value reaches 2^40, further digits leave it unchanged, so a long text cannot overflow
// long long yet still reads far out of range.
constexpr long long kSaturation = 1LL << 40;

int PairValue(const QString& pair) {
  if (pair.size() != 2) return 0;
  const int hi = HexDigit(pair[0]);
  const int lo = HexDigit(pair[1]);
  // A pair holding any non-hexadecimal character reads as 0, like a short pair.
  return hi < 0 || lo < 0 ? 0 : hi * 16 + lo;
}

}  // namespace

SplitColour SplitColourText(const QString& colourText) {
  SplitColour s;
  s.redPair = colourText.mid(0, 2);
  s.greenPair = colourText.mid(2, 2);
  s.bluePair = colourText.mid(4, 2);
  s.red = PairValue(s.redPair);
  s.green = PairValue(s.greenPair);
  s.blue = PairValue(s.bluePair);
  return s;
}

QString ChannelPairText(int value) {
  // Masking to the low byte keeps the text at two digits: 256 gives "00" and 255 gives "FF".
  return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString JoinColourText(int red, int green, int blue) {
  return ChannelPairText(red) + ChannelPairText(green) + ChannelPairText(blue);
}

TColor ColourTextToValue(const QString& colourText) {
  const SplitColour s = SplitColourText(colourText);
  return RGBValue(s.red, s.green, s.blue);
}

QString ValueToColourText(TColor value) {
  return JoinColourText(RedOf(value), GreenOf(value), BlueOf(value));
}

QString ChannelDecimalText(int value) { return QString::number(value); }

std::optional<long long> ReadHexText(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  long long v = 0;
  for (QChar c : text) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v < kSaturation ? v * 16 + d : v;
  }
  return v;
}

std::optional<long long> ReadDecimalText(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  // Blanks alone, or a lone sign, leave no digits, so the text is refused.
  if (i >= text.size()) return std::nullopt;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (!IsDecimalDigit(text[i])) return std::nullopt;
    v = v < kSaturation ? v * 10 + (text[i].unicode() - '0') : v;
  }
  return negative ? -v : v;
}
