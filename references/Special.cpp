/*
 * Shows 128 Latin-1 characters in a painted 8 x 16 grid and, for the clicked cell, its numeric
 * reference and entity name in two boxes with copy buttons beside them. FormPaint draws the glyphs
 * and the outline, then selects cell 1 again. FormMouseUp asks CellAt for the clicked cell, erases
 * the old frame and calls SelectCell. SelectCell frames the new cell in red and fills
 * CharValueText and CharNameText from the character map. The boxes are set from those two fields
 * only after SelectCell has run, so it must come first.
 */
#include "references/Special.h"

#include <vector>

#include "platform/services.h"
#include "references/character_map.h"

using namespace platform;

Tfo7Special* fo7Special = nullptr;

Tfo7Special::Tfo7Special() : Form(QStringLiteral("Special characters map"), 300, 370) {
  RegisterWindow(WindowId::Special, this);
  SetOwnPlace(193, 75);
  la7Value = MakeLabel(this, QStringLiteral("Character value"), 7, 28);
  // Both boxes are wider than the references without their ";" needed: the longest
  // ("&#255;", "&Ccedil;") show whole.
  ed7Decimal = MakeEdit(this, 20, 50, 56, 21, true);
  BitBtn1 = MakeCopyButton(this, 80, 50, QStringLiteral("Copy character value to clipboard"));
  la7Name = MakeLabel(this, QStringLiteral("Character name"), 7, 90);
  ed7Name = MakeEdit(this, 20, 110, 56, 21, true);
  BitBtn2 = MakeCopyButton(this, 80, 110, QStringLiteral("Copy character name to clipboard"));
  la7Info = MakeWrappedLabel(
      this, QStringLiteral("Click on required character to display decimal value and HTML name"), 8,
      160, 82, 65);
  // The hint needs six lines in the window font; a size smaller it fits its box.
  UseSmallerFont(la7Info);
  bu724bit = MakeButton(this, QStringLiteral("Main menu"), 27, 256, 75, 25,
                        QStringLiteral("Return to main menu"));
  bu7Quit =
      MakeButton(this, QStringLiteral("Quit"), 27, 304, 75, 25, QStringLiteral("Quit program"));

  connect(BitBtn1, &QToolButton::clicked, this, &Tfo7Special::BitBtn1Click);
  connect(BitBtn2, &QToolButton::clicked, this, &Tfo7Special::BitBtn2Click);
  connect(bu724bit, &QPushButton::clicked, this, &Tfo7Special::bu7main);
  connect(bu7Quit, &QPushButton::clicked, this, &Tfo7Special::bu7QuitClick);
  FormCreate();
}

Tfo7Special::~Tfo7Special() {
  // The global is cleared only while it still points at this object, so destroying some other
  // Tfo7Special leaves it as it is.
  if (fo7Special == this) fo7Special = nullptr;
}

void Tfo7Special::FormCreate() {
  SelectedCell = 1;
  CharValueText.clear();
  CharNameText.clear();
  SetColor(kWindowColour);
}

void Tfo7Special::FormPaint() {
  Canvas& c = canvas();
  c.font = Font{};
  c.font.name = QStringLiteral("Times New Roman");
  c.font.size = 12;
  c.font.bold = true;
  // Glyphs are drawn over a solid fill of the window's own colour, Color().
  c.brush = Brush{Color(), BrushStyle::Solid};
  // Cells run from 1 to kCellCount; slot 0 is never drawn, matching EntityNames, whose slot 0 is
  // unused.
  for (int n = 1; n <= kCellCount; ++n) {
    const QPoint at = CellTextPosition(n);
    c.TextOut(at.x(), at.y(), CellGlyph(n));
  }

  // The pen is reset to its defaults before the outline, so no colour left by an earlier red
  // selection frame carries over.
  c.pen = Pen{};
  c.pen.width = 2;
  c.Polyline({{113, 7}, {278, 7}, {278, 333}, {113, 333}, {113, 7}});

  // Every repaint selects cell 1 again (code 32, the space), so after a repaint the boxes show
  // "&#32;" and an empty name, whatever was clicked before.
  SelectedCell = 1;
  SelectCell();
  ed7Decimal->setText(CharValueText);
  ed7Name->setText(CharNameText);
}

void Tfo7Special::SelectCell() {
  canvas().pen.color = kRed;
  // DrawCellFrame draws with whatever pen colour is current, so the red must be set before it is
  // called.
  DrawCellFrame();
  CharValueText = CharacterReference(SelectedCell);
  CharNameText = EntityNames[SelectedCell];
}

void Tfo7Special::DrawCellFrame() {
  Canvas& c = canvas();
  c.pen.width = 1;
  const QPoint at = CellTextPosition(SelectedCell);
  const int x = at.x();
  const int y = at.y();
  // For cell 1, written at (120, 10), the frame runs from (115, 10) to (134, 30): 5 pixels left of
  // the glyph, 14 to its right and 20 down.
  c.Polyline({{x - 5, y}, {x + 14, y}, {x + 14, y + 20}, {x - 5, y + 20}, {x - 5, y}});
}

void Tfo7Special::FormMouseUp(MouseButton, int x, int y) {
  const std::optional<int> cell = CellAt(x, y);
  // Clicks off the grid change nothing: the old frame and both boxes stay as they are.
  if (!cell) return;
  // The old frame is first redrawn in the window colour, which erases it; without this, every
  // earlier selection would stay framed in red.
  canvas().pen.color = Color();
  DrawCellFrame();
  SelectedCell = *cell;
  // A click at (150, 35) gives cell 10, code 41, so the boxes show "&#41;" and an empty name.
  SelectCell();
  ed7Decimal->setText(CharValueText);
  ed7Name->setText(CharNameText);
}

// An empty box has nothing to copy: the clipboard keeps what it holds.
void Tfo7Special::BitBtn1Click() {
  if (!ed7Decimal->text().isEmpty()) ed7Decimal->CopyAll();
}

void Tfo7Special::BitBtn2Click() {
  if (!ed7Name->text().isEmpty()) ed7Name->CopyAll();
}

// Hands over to the main menu window; the program keeps running.
void Tfo7Special::bu7main() { SwitchTo(WindowId::Start); }

void Tfo7Special::bu7QuitClick() { Terminate(); }

// Closing this window with its close box ends the whole program, as the Quit button does.
void Tfo7Special::FormClose() { Terminate(); }
