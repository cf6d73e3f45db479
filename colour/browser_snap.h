#pragma once
// The 216 browser colours are those whose channels are all multiples of 51, the colours
// that browsers on 256-colour displays show without dithering.
#include <QString>

// The nearest multiple of 51 to a channel value 0..255 (51 is odd, so there are no ties).
int SnapChannelToBrowserLevel(int value);
// The colour text of the browser colour nearest to a colour text.
QString SnapToBrowserColour(const QString& colourText);
