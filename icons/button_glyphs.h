#pragma once
// The glyphs of the button maker's tool buttons, drawn at 16 x 16 and, for high scale
// factors, at 32 x 32. The two toggles carry a glyph for each state (QIcon::Off up, On down).
#include <QIcon>

enum class ButtonGlyph {
  Draw,           // a dashed outline under the cross cursor
  PaintForm,      // a window whose client area takes a colour
  Font,           // "Aa"
  Clipboard,      // a clipboard
  ToFile,         // a diskette
  Colour,         // a palette
  In,             // width - 1: arrows pointing in from the sides
  Out,            // width + 1: arrows pointing out to the sides
  Down,           // height - 1: arrows pointing in from top and bottom
  Up,             // height + 1: arrows pointing out to top and bottom
  RaisedPressed,  // Off: a raised button; On: a pressed one
  LightDark,      // Off: the light shades; On: the dark ones
};

QIcon MakeButtonGlyph(ButtonGlyph glyph);
