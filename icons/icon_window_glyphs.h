#pragma once
// The glyphs of the icon window's small buttons, drawn at 16 x 16 and, for high scale
// factors, at 32 x 32.
#include <QIcon>

enum class IconWindowGlyph {
  List,        // a list of files
  Folder,      // a folder to search
  Border,      // a thick square outline
  BevelWidth,  // a square with a wide bevel
  InnerBevel,  // a square with a raised square inside
  OuterBevel,  // a raised square
};

QIcon MakeIconWindowGlyph(IconWindowGlyph glyph);
