// Typed colour text: whatever a user types into a colour box is read without a crash, a
// hang or an overflow, and a valid colour text survives the round trip.
#include <cstddef>
#include <cstdint>

#include "colour/colour_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto hex = ReadHexText(text);
  (void)ReadDecimalText(text);
  const SplitColour s = SplitColourText(text);
  for (int channel : {s.red, s.green, s.blue})
    if (channel < 0 || channel > 255) __builtin_trap();
  if (hex && text.size() == 6) {
    if (*hex != (s.red << 16 | s.green << 8 | s.blue)) __builtin_trap();
    if (ColourTextToValue(text) != RGBValue(s.red, s.green, s.blue)) __builtin_trap();
    if (JoinColourText(s.red, s.green, s.blue) != text.toUpper()) __builtin_trap();
  }
  return 0;
}
