/*
 * Builds the browsers palette window: a web palette table made at creation and a fixed Mac
 * palette, both painted as grids of cells, with a foreground and background pair picked by the
 * mouse. Each colour is kept both as its colour text and as red, green and blue parts split from
 * that text. The sample is drawn from the parts, while the edit boxes and the hand-over to the 24
 * bit window use the texts. SetForeground and SetBackground are the only places that write either
 * form, so the two stay in step.
 */
#include "references/Netscape.h"

#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "platform/services.h"
#include "references/Namespage.h"
#include "references/Picker.h"

using namespace platform;

// Cleared by the destructor only while it still points at this window.
Tfo5Netscape* fo5Netscape = nullptr;

namespace {

// Paints a grid of touching cells, each with a black outline.
template <typename ColourOf>
void PaintCells(Canvas& c, int left, int rows, int columns, ColourOf colourOf) {
  // Cells step by exactly kBrowserCell, so each outline meets the next. Row r, column col has its
  // top-left corner at (left + kBrowserCell * col, kBrowserTop + kBrowserCell * r); for example,
  // column 2 of row 0 starts at left + 2 * kBrowserCell.
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < columns; ++col) {
      const int x = left + kBrowserCell * col, y = kBrowserTop + kBrowserCell * r;
      c.pen = Pen{kBlack, 1};
      // colourOf gives a colour text for a row and column, which is then turned into a colour
      // value.
      c.brush = Brush{ColourTextToValue(colourOf(r, col))};
      c.Rectangle(x, y, x + kBrowserCell, y + kBrowserCell);
    }
}

}  // namespace

// Registers under WindowId::Netscape so that the other windows can SwitchTo it. FormCreate runs
// after every control exists.
Tfo5Netscape::Tfo5Netscape() : Form(QStringLiteral("Browsers colour palettes"), 624, 452) {
  RegisterWindow(WindowId::Netscape, this);
  la5PCandMac = MakeLabel(this, QStringLiteral("PC and Macintosh"), 364, 5);
  la5Mac = MakeLabel(this, QStringLiteral("Macintosh"), 555, 5);

  pa5Fore = MakePanel(this, 10, 20, 135, 81);
  MakeLabel(pa5Fore, QStringLiteral("Foreground - left click"), 4, 6);
  MakeLabel(pa5Fore, QStringLiteral("Hex. value"), 4, 30);
  ed5Fore = MakeEdit(pa5Fore, 4, 48, 70, 21, true);
  bb5ForeCopy =
      MakeCopyButton(pa5Fore, 82, 46, QStringLiteral("Copy foreground value to clipboard"));

  pa5Back = MakePanel(this, 155, 20, 130, 81);
  MakeLabel(pa5Back, QStringLiteral("Background - right click"), 4, 6);
  MakeLabel(pa5Back, QStringLiteral("Hex. value"), 4, 30);
  ed5Back = MakeEdit(pa5Back, 4, 48, 70, 21, true);
  BitBtn1 = MakeCopyButton(pa5Back, 82, 46, QStringLiteral("Copy background value to clipboard"));

  // The notes fill the room between the sample and the buttons, a size smaller if need be.
  la5Text1 = MakeWrappedLabel(
      this,
      QStringLiteral("Browsers use the Netscape Navigator standard and display the 216 colours "
                     "in the left panel without dithering on both PCs and Macs when configured "
                     "for 256 colours."),
      16, 287, 280, 43);
  la5Text2 = MakeWrappedLabel(
      this,
      QStringLiteral("However, colours in the right panel will only display undithered on Macs "
                     "and X-windows displays, as the 256 colour SVGA colour map on a PC reserves "
                     "some colours for the system itself."),
      15, 330, 281, 60);
  // Each note is fitted only after both are placed, so each keeps its own box between the sample
  // and the buttons.
  FitWrappedLabel(la5Text1);
  FitWrappedLabel(la5Text2);

  bu5All = MakeButton(this, QStringLiteral("24 bit Colours"), 15, 392, 90, 25,
                      QStringLiteral("To 24 bit colours selection screen"));
  bu5HTML = MakeButton(this, QStringLiteral("HTML colours"), 113, 392, 90, 25,
                       QStringLiteral("To HTML colours names  screen"));
  bu5Screen = MakeButton(this, QStringLiteral("Screen"), 211, 392, 75, 25,
                         QStringLiteral("Select colour directly from screen"));
  bb5MainMenu = MakeButton(this, QStringLiteral("Main menu"), 300, 392, 80, 25,
                           QStringLiteral("Return to main menu"));
  Button1 = MakeButton(this, QStringLiteral("Quit"), 388, 392, 75, 25);

  connect(bb5ForeCopy, &QToolButton::clicked, this, &Tfo5Netscape::bb5ForeCopyClick);
  connect(BitBtn1, &QToolButton::clicked, this, &Tfo5Netscape::BitBtn1Click);
  connect(bu5All, &QPushButton::clicked, this, &Tfo5Netscape::bu5AllClick);
  connect(bu5HTML, &QPushButton::clicked, this, &Tfo5Netscape::bu5HTMLClick);
  connect(bu5Screen, &QPushButton::clicked, this, &Tfo5Netscape::bu5ScreenClick);
  connect(bb5MainMenu, &QPushButton::clicked, this, &Tfo5Netscape::bb5MainMenuClick);
  connect(Button1, &QPushButton::clicked, this, &Tfo5Netscape::Button1Click);

  FormCreate();
}

Tfo5Netscape::~Tfo5Netscape() {
  if (fo5Netscape == this) fo5Netscape = nullptr;
}

// The web palette is filled before any paint reads it. The pair starts as white on black.
void Tfo5Netscape::FormCreate() {
  BuildWebPalette(WebPalette);
  SetForeground(QStringLiteral("FFFFFF"));
  SetBackground(QStringLiteral("000000"));
  SetColor(kWindowColour);
}

// Stores the text, then splits it, so the parts always match BrowsersForeHex.
void Tfo5Netscape::SetForeground(const QString& colourText) {
  BrowsersForeHex = colourText;
  const SplitColour s = SplitColourText(colourText);
  ForeRed = s.red;
  ForeGreen = s.green;
  ForeBlue = s.blue;
}

void Tfo5Netscape::SetBackground(const QString& colourText) {
  BrowsersBackHex = colourText;
  const SplitColour s = SplitColourText(colourText);
  BackRed = s.red;
  BackGreen = s.green;
  BackBlue = s.blue;
}

void Tfo5Netscape::FormPaint() {
  Canvas& c = canvas();
  // Both tables are row-major: cell (r, col) is entry kColumns * r + col, so row 1 begins at entry
  // kColumns.
  PaintCells(c, kWebLeft, kWebRows, kWebColumns,
             [this](int r, int col) { return WebPalette[kWebColumns * r + col]; });
  PaintCells(c, kMacLeft, kMacRows, kMacColumns,
             [](int r, int col) { return QString::fromLatin1(MacPalette[kMacColumns * r + col]); });
  // The edit boxes are refreshed from the stored texts on every paint.
  ed5Fore->setText(BrowsersForeHex);
  ed5Back->setText(BrowsersBackHex);
  DrawBrowsersSample();
}

// The sample is drawn from the split parts, not the texts: a white-outlined background rectangle
// with the foreground filled 30 pixels inside it on each side.
void Tfo5Netscape::DrawBrowsersSample() {
  Canvas& c = canvas();
  c.pen = Pen{kWhite, 2};
  c.brush = Brush{RGBValue(BackRed, BackGreen, BackBlue)};
  c.Rectangle(50, 124, 250, 274);
  c.brush = Brush{RGBValue(ForeRed, ForeGreen, ForeBlue)};
  c.FillRect(80, 154, 220, 244);
}

// An empty text from BrowserCellAt means the click hit no cell, and nothing changes. The left
// button sets the foreground and any other button the background. Only the edit box of the changed
// side and the sample are redrawn, not the palettes.
void Tfo5Netscape::FormMouseUp(MouseButton button, int x, int y) {
  const QString t = BrowserCellAt(WebPalette, x, y);
  if (t.isEmpty()) return;
  if (button == MouseButton::Left) {
    SetForeground(t);
    ed5Fore->setText(t);
  } else {
    SetBackground(t);
    ed5Back->setText(t);
  }
  DrawBrowsersSample();
}

void Tfo5Netscape::bb5ForeCopyClick() { ed5Fore->CopyAll(); }
void Tfo5Netscape::BitBtn1Click() { ed5Back->CopyAll(); }

// The pair is handed to the shared state before the switch, so the 24 bit window receives it.
void Tfo5Netscape::bu5AllClick() {
  HandColoursOver(BrowsersForeHex, BrowsersBackHex);
  SwitchTo(WindowId::All);
}

void Tfo5Netscape::bu5HTMLClick() { SwitchTo(WindowId::Names); }
void Tfo5Netscape::bu5ScreenClick() { SwitchTo(WindowId::Picker); }
void Tfo5Netscape::bb5MainMenuClick() { SwitchTo(WindowId::Start); }
void Tfo5Netscape::Button1Click() { Terminate(); }
// Leaves closing entirely to Form.
void Tfo5Netscape::FormClose() { Form::FormClose(); }
