#pragma once
// The special characters map: 128 Latin-1 characters in 8 columns and 16 rows, their codes,
// their HTML entity names and the hit test of the painted grid.
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

constexpr int kCellCount = 128;
constexpr int kCellColumns = 8;

// The character code of cell n (1..128): the codes from 32 to 255 that are not digits,
// letters, 127 or 128-160, in ascending order.
int CellCode(int n);

// The entity reference of each cell by name, "&" to ";" ("&copy;"), indexed by cell number
// (index 0 is unused); empty where the character has no name here. Both references end in
// ";", so that a reference pasted before a letter or a digit still ends where it should.
extern const std::array<QString, kCellCount + 1> EntityNames;

// The text written in cell n: its character, but for the soft hyphen, which text layout
// hides and which is shown here as the hyphen it prints as.
QString CellGlyph(int n);

// The client point where the character of cell n is written (its top-left corner).
QPoint CellTextPosition(int n);

// The cell under a client point, or nothing outside the grid.
std::optional<int> CellAt(int x, int y);

// The numeric reference of cell n: "&#", its decimal code and ";" ("&#169;").
QString CharacterReference(int n);
