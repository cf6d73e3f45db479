/*
 * Moves each channel to its nearest multiple of 51: for example, 130 gives (130 + 25) / 51 = 3, so
 * 153.
 */
#include "colour/browser_snap.h"

#include "colour/colour_text.h"

int SnapChannelToBrowserLevel(int value) { return (value + 25) / 51 * 51; }

QString SnapToBrowserColour(const QString& colourText) {
  const SplitColour s = SplitColourText(colourText);
  return JoinColourText(SnapChannelToBrowserLevel(s.red), SnapChannelToBrowserLevel(s.green),
                        SnapChannelToBrowserLevel(s.blue));
}
