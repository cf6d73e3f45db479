#pragma once
// The icon button: a chosen 32 x 32 icon centred on a square framed by an outer bevel, a
// border in the button's colour and an inner bevel. The frame is painted in client pixels,
// so the image a user copies has the same size at every scale factor.
#include <QImage>

#include "platform/colour_value.h"

namespace icons {

enum class BevelStyle { None = 0, Raised = 1, Lowered = 2 };

// The system's button colours, fixed so that an image never depends on the desktop theme.
constexpr TColor kButtonFace = 0xC0C0C0;
constexpr TColor kButtonHighlight = 0xFFFFFF;
constexpr TColor kButtonShadow = 0x808080;

struct IconButtonFrame {
  TColor colour = kButtonFace;
  BevelStyle outer = BevelStyle::Raised;
  BevelStyle inner = BevelStyle::Raised;
  int bevelWidth = 1;   // 1 to 4, both bevels
  int borderWidth = 0;  // 0 to 3
};

// The square's side: 4 x bevel width + 2 x border width + 32 (36 to 54).
int IconButtonSide(const IconButtonFrame& frame);
// Where the icon goes, from the top-left corner on both axes.
int IconButtonInset(const IconButtonFrame& frame);

// The frame alone at its side: outer bevel rings at the edge, border rings, inner bevel
// rings, the rest in the button's colour. Each ring is one pixel, its top and left in the
// top colour, its right and bottom in the bottom colour.
QImage PaintIconButtonFrame(const IconButtonFrame& frame);  // Format_RGB32
// The frame with the icon drawn over it with its transparency.
QImage ComposeIconButton(const IconButtonFrame& frame, const QImage& icon);

}  // namespace icons
